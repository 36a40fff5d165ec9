// quadrela-arte PASTA [--folha ARQUIVO.png] | quadrela-arte --icones PASTA
// Paints the crests, shirts and flags of every club and national team found in
// PASTA/teams, the editor's missing-crest picture, the backgrounds and the
// sound effects. --folha also writes a contact sheet for a quick look.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "arte.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/texto.h"

using namespace q12;
using namespace q12::arte;

namespace {

// One unit of painting for a club or national team. It holds everything pinta needs, so the worker
// threads share nothing but the list and a counter.
struct Trabalho {
    bool selecao = false;
    int pais = 0;
    QString nome;
    QString escudo;  // file base name, UTF-8 side
    Cores cores;
    int reputacao = 0;
    // Stays −1 unless coresdeselecao supplies a pattern for the country; it is handed on to
    // kitsdoclube.
    int padrao = -1;
    // Built from hashes of the team's own fields, so the random choices follow from the team's
    // data. For clubs, the shift by 1 keeps equal name and crest hashes from cancelling to zero in
    // the XOR.
    uint64_t semente = 0;
};

// A crest name becomes part of a path: keep it inside its folder.
bool nomeseguro(const std::string& s) {
    // The crest name is joined directly into output paths. Empty, ".", ".." and any name
    // containing a slash, backslash, colon or control byte are refused; for example "a/b" and
    // "C:x" fail.
    if (s.empty() || s == "." || s == "..") return false;
    for (char c : s)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

// Clubs come first, then national teams, each in the order listaarquivos returns. Files that
// cannot be read are skipped silently.
std::vector<Trabalho> trabalhos(const std::string& pasta) {
    std::vector<Trabalho> t;
    std::unordered_set<std::string> vistos, vistossel;
    const std::string times = pasta + "/teams";
    for (const std::string& arq : listaarquivos(times, ".q12")) {
        arquivoclube_ a;
        if (leclube(times + "/" + arq, a) != Leitura::ok) continue;
        std::string esc = cp1252_para_utf8(a.cab.escudo.view());
        // The first file with a given crest name wins, because later ones would overwrite the same
        // images. Clubs and national teams keep separate sets since their images go to different
        // folders.
        if (!nomeseguro(esc) || !vistos.insert(esc).second) continue;
        Trabalho w;
        w.pais = a.cab.pais;
        w.nome = QString::fromStdString(cp1252_para_utf8(a.cab.nome.view()));
        w.escudo = QString::fromStdString(esc);
        w.cores = coresusaveis(a.cab.corfundo, a.cab.cortexto);
        w.reputacao = a.cab.reputacao;
        w.semente = hashnome(a.cab.nome.view()) ^ (hashnome(a.cab.escudo.view()) << 1);
        t.push_back(std::move(w));
    }
    const std::string sels = times + "/selecoes";
    for (const std::string& arq : listaarquivos(sels, ".s11")) {
        arquivoselecao_ a;
        if (leselecao(sels + "/" + arq, a) != Leitura::ok) continue;
        std::string esc = cp1252_para_utf8(a.reg.escudo.view());
        if (!nomeseguro(esc) || !vistossel.insert(esc).second) continue;
        Trabalho w;
        w.selecao = true;
        w.pais = a.reg.pais;
        // A national team is labelled with its country's name rather than a name read from its
        // file.
        w.nome = QString::fromStdString(std::string(nomepais(a.reg.pais)));
        w.escudo = QString::fromStdString(esc);
        // Shirts in the country's colours; the file's colours when we know none.
        if (!coresdeselecao(a.reg.pais, w.cores, w.padrao)) w.cores = coresusaveis(a.reg.corfundo, a.reg.cortexto);
        w.reputacao = a.reg.reputacao;
        w.semente = hashnome(a.reg.escudo.view()) ^ static_cast<uint64_t>(a.reg.pais);
        t.push_back(std::move(w));
    }
    return t;
}

bool salva(const QImage& img, const QString& caminho) {
    // Half the encoding time of the default level for a few per cent more bytes:
    // the encoder is most of the run.
    QImageWriter w(caminho, "png");
    // For PNG, Qt's quality setting sets the zlib compression level.
    w.setQuality(50);
    return w.write(img);
}

bool pinta(const Trabalho& w, const QString& times) {
    const Kits k = kitsdoclube(w.cores, w.semente, w.selecao, w.padrao);
    // ok &= lets all four images be attempted even after one fails, and still reports the failure.
    bool ok = true;
    if (w.selecao) {
        const QString base = times + "/selecoes/";
        // National teams keep the flag and all three shirts in one folder, told apart by the c_,
        // c2_ and c3_ prefixes.
        ok &= salva(pintabandeira(w.pais, w.cores, w.semente), base + w.escudo + ".png");
        ok &= salva(pintacamisa(k.k[0]), base + "c_" + w.escudo + ".png");
        ok &= salva(pintacamisa(k.k[1]), base + "c2_" + w.escudo + ".png");
        ok &= salva(pintacamisa(k.k[2]), base + "c3_" + w.escudo + ".png");
    } else {
        ok &= salva(pintaescudo(w.nome, w.cores, w.reputacao, w.semente), times + "/escudos/" + w.escudo + ".png");
        ok &= salva(pintacamisa(k.k[0]), times + "/camisas/" + w.escudo + ".png");
        ok &= salva(pintacamisa(k.k[1]), times + "/camisas2/" + w.escudo + ".png");
        ok &= salva(pintacamisa(k.k[2]), times + "/camisas3/" + w.escudo + ".png");
    }
    return ok;
}

// Builds a contact sheet by reading back the files just written. Missing files load as null
// images, and drawing a null image paints nothing.
void folha(const std::vector<Trabalho>& ts, const QString& pasta, const QString& saida) {
    std::vector<const Trabalho*> clubes, selecoes;
    for (auto& t : ts) (t.selecao ? selecoes : clubes).push_back(&t);
    const int nclubes = std::min<int>(20, static_cast<int>(clubes.size()));
    const int porlinha = 11;
    const int linhasband = (static_cast<int>(selecoes.size()) + porlinha - 1) / porlinha;
    // For example, 20 clubs and 30 national teams give three flag rows, and h = 20 + 1340 + 216 +
    // 20 + 344 = 1940.
    const int w = 1760, h = 20 + (nclubes + 1) / 2 * 134 + linhasband * 72 + 20 + 344;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(200, 204, 210));
    QPainter p(&img);
    for (int i = 0; i < nclubes; ++i) {
        // Takes an evenly spaced sample of clubs. For example, 100 clubs with nclubes = 20 picks
        // indices 0, 5, 10, …, 95. With no clubs, nclubes is 0 and the loop never divides.
        const Trabalho& t = *clubes[static_cast<size_t>(i) * clubes.size() / static_cast<size_t>(nclubes)];
        // Clubs sit in two columns 880 px apart, with each row 134 px tall.
        int x = 10 + (i % 2) * 880, y = 10 + (i / 2) * 134;
        // When i % 4 is 2 or 3, the entry is in an odd row, which gets a dark backing and white
        // text for contrast.
        if (i % 4 >= 2) p.fillRect(x - 4, y - 2, 860, 132, QColor(60, 70, 80));
        p.drawImage(x, y, QImage(pasta + "/teams/escudos/" + t.escudo + ".png"));
        p.drawImage(x + 140, y + 16, QImage(pasta + "/teams/camisas/" + t.escudo + ".png"));
        p.drawImage(x + 240, y + 16, QImage(pasta + "/teams/camisas2/" + t.escudo + ".png"));
        p.drawImage(x + 340, y + 16, QImage(pasta + "/teams/camisas3/" + t.escudo + ".png"));
        p.setPen(i % 4 >= 2 ? Qt::white : Qt::black);
        p.drawText(x + 450, y + 60, t.nome + "  (" + iniciais(t.nome) + ")");
    }
    int y0 = 20 + (nclubes + 1) / 2 * 134;
    for (size_t i = 0; i < selecoes.size(); ++i) {
        int x = 10 + static_cast<int>(i % porlinha) * 160, y = y0 + static_cast<int>(i / porlinha) * 72;
        p.drawImage(x, y, QImage(pasta + "/teams/selecoes/" + selecoes[i]->escudo + ".png"));
        p.drawImage(QRect(x + 100, y, 56, 56), QImage(pasta + "/teams/selecoes/c_" + selecoes[i]->escudo + ".png"));
    }
    // The last strip shows the three backgrounds scaled to 440 by 330 and the placeholder crest
    // GIF at its own size.
    int yf = y0 + linhasband * 72 + 10;
    p.drawImage(QRect(10, yf, 440, 330), QImage(pasta + "/img/f01.jpg"));
    p.drawImage(QRect(460, yf, 440, 330), QImage(pasta + "/img/f02.bmp"));
    p.drawImage(QRect(910, yf, 440, 330), QImage(pasta + "/img/f03.bmp"));
    p.drawImage(1370, yf, QImage(pasta + "/teams/escudos/nullescudo.gif"));
    p.end();
    img.save(saida);
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults Qt to the offscreen platform so the tool runs without a display. A platform the
    // caller has already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication must exist before QPainter draws text or loads images.
    QGuiApplication app(argc, argv);
    std::string pasta;
    QString saidafolha;
    // Icon mode is taken only in the exact two-argument form.
    if (argc == 3 && std::string(argv[1]) == "--icones") {
        if (gravaicones(QString::fromLocal8Bit(argv[2]), {16, 22, 24, 32, 48, 64, 128, 256})) return 0;
        std::fprintf(stderr, "quadrela-arte: não foi possível gravar os ícones em %s\n", argv[2]);
        return 1;
    }
    // --folha consumes the next argument. Every other argument is taken as the data folder, and
    // the last one wins.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--folha" && i + 1 < argc) saidafolha = QString::fromLocal8Bit(argv[++i]);
        else pasta = a;
    }
    if (pasta.empty()) {
        std::fprintf(stderr, "uso: quadrela-arte PASTA [--folha ARQUIVO.png] | quadrela-arte --icones PASTA\n");
        return 2;
    }
    // Checks for the writers needed later before doing any work, so a missing format plugin fails
    // fast with nothing half-written.
    const auto formatos = QImageWriter::supportedImageFormats();
    for (const char* f : {"png", "jpeg", "bmp"})
        if (!formatos.contains(f)) {
            std::fprintf(stderr, "quadrela-arte: o Qt não grava %s\n", f);
            return 1;
        }

    QElapsedTimer relogio;
    relogio.start();
    const QString raiz = QString::fromStdString(pasta);
    const QString times = raiz + "/teams";
    // mkpath failures are not checked here; they surface later as failed saves that set falhou.
    for (const char* sub : {"teams/escudos", "teams/camisas", "teams/camisas2", "teams/camisas3", "teams/selecoes", "img", "sons"})
        QDir(raiz).mkpath(sub);

    const std::vector<Trabalho> ts = trabalhos(pasta);

    // Sounds and backgrounds run beside the pictures of the clubs.
    std::atomic<bool> falhou{false};
    std::string erro;
    std::thread extras([&] {
        if (!gerasons(pasta + "/sons", &erro)) falhou = true;
        if (!pintafundo(1).save(raiz + "/img/f01.jpg", "jpeg", 88)) falhou = true;
        if (!pintafundo(2).save(raiz + "/img/f02.bmp", "bmp")) falhou = true;
        if (!pintafundo(3).save(raiz + "/img/f03.bmp", "bmp")) falhou = true;
        if (!gravagif(pintaescudovazio(), pasta + "/teams/escudos/nullescudo.gif")) falhou = true;
    });
    // hardware_concurrency may return 0. The max keeps at least one painter, and the min caps them
    // at four.
    const unsigned nthreads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::atomic<size_t> proximo{0};
    std::vector<std::thread> pintores;
    for (unsigned k = 0; k < nthreads; ++k)
        pintores.emplace_back([&] {
            // The atomic fetch-and-increment hands each index to exactly one thread, so every team
            // is painted once, whatever the thread count.
            for (size_t i; (i = proximo++) < ts.size();)
                if (!pinta(ts[i], times)) falhou = true;
        });
    for (auto& t : pintores) t.join();
    // Both joins must finish before falhou and erro are read and before the contact sheet reads
    // the files back.
    extras.join();

    size_t nsel = 0;
    for (auto& t : ts) nsel += t.selecao;
    // The sound and background counts are fixed literals, matching the seven entries in gerasons
    // and the three backgrounds written above.
    std::printf("quadrela-arte: %zu clubes, %zu seleções, 7 sons, 3 fundos em %.2f s\n", ts.size() - nsel, nsel,
                static_cast<double>(relogio.elapsed()) / 1000.0);
    if (falhou) {
        std::fprintf(stderr, "quadrela-arte: falha ao gravar %s\n", erro.empty() ? "imagens" : erro.c_str());
        return 1;
    }
    // The contact sheet is made only when every write succeeded, since it reads those files back.
    if (!saidafolha.isEmpty()) folha(ts, raiz, saidafolha);
    return 0;
}
