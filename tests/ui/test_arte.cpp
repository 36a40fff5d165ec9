// The default world's pictures and sounds: every club and national team of the
// generated world gets a readable crest (or flag) and three shirts, and every
// sound is a sane WAV. Runs quadrela-arte on a freshly generated world.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <vector>

#include "data/arquivos.h"
#include "data/texto.h"
#include "editor/gerarmundo.h"
#ifdef QUADRELA_ARTE
#include "arte.h"
#endif

namespace {

// Runs the built quadrela-arte program on the folder using Qt's offscreen platform, so it needs no
// display, with stdout and stderr merged into saida. It returns true only on a normal exit with
// code 0 within 300000 ms, which is five minutes. Without QUADRELA_ARTE it always returns false.
bool executaarte(const QString& pasta, QString* saida) {
#ifdef QUADRELA_ARTE
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(QUADRELA_ARTE), {pasta});
    // On timeout saida is left unchanged.
    if (!p.waitForFinished(300000)) return false;
    *saida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
#else
    (void)pasta;
    (void)saida;
    return false;
#endif
}

// A picture that decodes, has the expected size and is not blank.
QString confere(const QString& caminho, QSize tamanho) {
    QImage img(caminho);
    if (img.isNull()) return "não lê: " + caminho;
    if (img.size() != tamanho) return "tamanho errado: " + caminho;
    img = img.convertToFormat(QImage::Format_ARGB32);
    int opacos = 0;
    // Every second pixel in both directions is sampled, a quarter of the picture, and a sample
    // counts as opaque when its alpha is above 200.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) opacos += qAlpha(img.pixel(x, y)) > 200;
    // At least a fifth of the samples must be opaque. For example, a 128 by 128 crest gives 4096
    // samples and needs 819 of them opaque.
    if (opacos < img.width() * img.height() / 4 / 5) return "quase vazia: " + caminho;
    return {};
}

// erro is empty when the file parsed, taxa is the sample rate and segundos is the sample count
// over the rate. pico and pontas are peak amplitudes as a fraction of full scale, and satura marks
// any sample at full scale.
struct Wav {
    QString erro;
    int taxa = 0;
    double segundos = 0;
    double pico = 0;      // 0..1 of full scale
    double pontas = 1;    // loudest of the first and last 5 ms
    bool satura = false;
};

// Copying the bytes out means unaligned offsets work. The value is in host byte order, which
// matches the little-endian WAV fields on little-endian machines.
uint32_t le32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
uint16_t le16(const char* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Walks the RIFF chunks from offset 12, each with an 8-byte header of tag and size, and reads
// samples from the first data chunk. A malformed header, a truncated chunk or a missing fmt chunk
// fills erro and stops the walk.
Wav lewav(const QString& caminho) {
    Wav w;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) { w.erro = "não abre"; return w; }
    const QByteArray b = f.readAll();
    const char* d = b.constData();
    if (b.size() < 12 || std::memcmp(d, "RIFF", 4) || std::memcmp(d + 8, "WAVE", 4)) { w.erro = "não é RIFF/WAVE"; return w; }
    // The RIFF size field counts everything after its own 8 bytes.
    if (le32(d + 4) != static_cast<uint32_t>(b.size() - 8)) { w.erro = "tamanho RIFF errado"; return w; }
    qsizetype pos = 12;
    bool fmt = false;
    while (pos + 8 <= b.size()) {
        const uint32_t tam = le32(d + pos + 4);
        const char* c = d + pos + 8;
        if (pos + 8 + static_cast<qsizetype>(tam) > b.size()) { w.erro = "bloco cortado"; return w; }
        if (!std::memcmp(d + pos, "fmt ", 4)) {
            // The only accepted layout is audio format 1 (PCM), one channel and 16 bits per
            // sample.
            if (tam < 16 || le16(c) != 1 || le16(c + 2) != 1 || le16(c + 14) != 16) { w.erro = "não é PCM 16 bits mono"; return w; }
            w.taxa = static_cast<int>(le32(c + 4));
            // For mono 16-bit audio the byte rate is twice the sample rate and each block is 2
            // bytes. For example, 22050 Hz needs 44100 bytes per second.
            if (le32(c + 8) != static_cast<uint32_t>(w.taxa * 2) || le16(c + 12) != 2) { w.erro = "cabeçalho fmt incoerente"; return w; }
            fmt = true;
        } else if (!std::memcmp(d + pos, "data", 4)) {
            if (!fmt) { w.erro = "data antes de fmt"; return w; }
            const int n = static_cast<int>(tam / 2);
            // This is 5 ms of samples: 22050 / 200 gives 110, and 44100 / 200 gives 220.
            const int borda = w.taxa / 200;
            double pontas = 0;
            for (int i = 0; i < n; ++i) {
                const int16_t s = static_cast<int16_t>(le16(c + 2 * i));
                // Dividing by 32768 maps -32768 to exactly 1.0 and 32767 to just under it.
                const double a = std::abs(s) / 32768.0;
                w.pico = std::max(w.pico, a);
                // Both limits count, so a sample of ±32767 already marks saturation.
                if (s >= 32767 || s <= -32767) w.satura = true;
                if (i < borda || i >= n - borda) pontas = std::max(pontas, a);
            }
            w.pontas = pontas;
            // For example, 44100 samples at 22050 Hz give 2.0 seconds.
            w.segundos = static_cast<double>(n) / w.taxa;
            return w;
        }
        // Chunks are padded to an even length, so an odd size skips one extra byte.
        pos += 8 + tam + (tam & 1);
    }
    w.erro = "sem bloco data";
    return w;
}

// Names in the record files are CP1252, and converting them to UTF-8 lets them form Qt file paths.
QString q(std::string_view s) { return QString::fromStdString(q12::cp1252_para_utf8(s)); }

}  // namespace

// dir_ holds the generated world for the whole run and is removed along with the object, and
// pasta_ is its path.
class TesteArte : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString pasta_;

private slots:
    // Runs once before all tests. It generates a world with seed 2012 into the temporary folder
    // and runs quadrela-arte on it, so every later test reads that output. On failure it prints
    // the generator's error or the program's output.
    void initTestCase() {
#ifndef QUADRELA_ARTE
        QSKIP("quadrela-arte não foi construído");
#endif
        QVERIFY(dir_.isValid());
        pasta_ = dir_.path();
        std::string erro;
        QVERIFY2(q12::gerarmundo(pasta_.toStdString(), 2012, &erro), erro.c_str());
        QString saida;
        QVERIFY2(executaarte(pasta_, &saida), qPrintable(saida));
    }

    void todoClubeTemEscudoETresCamisas() {
        // Each club record names its crest. The crest and the three shirts are files of that name
        // in four folders, the crest 128 by 128 and the shirts 96 by 96.
        const std::string times = pasta_.toStdString() + "/teams";
        const auto arquivos = q12::listaarquivos(times, ".q12");
        QVERIFY(arquivos.size() > 100);
        for (const auto& a : arquivos) {
            q12::arquivoclube_ c;
            QCOMPARE(q12::leclube(times + "/" + a, c), q12::Leitura::ok);
            QVERIFY2(!c.cab.escudo.vazio(), a.c_str());
            const QString e = q(c.cab.escudo.view()) + ".png";
            for (auto [pasta, tam] : {std::pair{"escudos/", QSize(128, 128)}, {"camisas/", QSize(96, 96)},
                                      {"camisas2/", QSize(96, 96)}, {"camisas3/", QSize(96, 96)}}) {
                QString erro = confere(pasta_ + "/teams/" + pasta + e, tam);
                QVERIFY2(erro.isEmpty(), qPrintable(erro));
            }
        }
    }

    void todaSelecaoTemBandeiraETresCamisas() {
        // For each national team, the flag is a 96 by 64 picture named after the record's crest
        // field, and the shirts carry the prefixes c_, c2_ and c3_.
        const std::string sel = pasta_.toStdString() + "/teams/selecoes";
        const auto arquivos = q12::listaarquivos(sel, ".s11");
        QVERIFY(arquivos.size() >= 32);
        for (const auto& a : arquivos) {
            q12::arquivoselecao_ s;
            QCOMPARE(q12::leselecao(sel + "/" + a, s), q12::Leitura::ok);
            const QString e = q(s.reg.escudo.view());
            QVERIFY2(!e.isEmpty(), a.c_str());
            QString erro = confere(pasta_ + "/teams/selecoes/" + e + ".png", QSize(96, 64));
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
            for (const char* p : {"c_", "c2_", "c3_"}) {
                erro = confere(pasta_ + "/teams/selecoes/" + p + e + ".png", QSize(96, 96));
                QVERIFY2(erro.isEmpty(), qPrintable(erro));
            }
        }
    }

    void outrasCamisasNaoSeConfundemComAPrimeira() {
        // The second and third kits exist to avoid a clash: their main colour
        // differs from the first kit's, and point by point over the body they
        // do not look like it for the most part.
        const std::string times = pasta_.toStdString() + "/teams";
        // Sums the absolute channel differences, giving a value from 0 to 765. Below 60 counts as
        // the same colour.
        auto diferenca = [](QColor p, QColor q) {
            return std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        };
        // Samples a 12 by 12 grid of 144 points, every 4 pixels from x 26 to 70 and y 40 to 84.
        auto amostras = [](const QImage& img) {
            std::vector<QColor> v;
            for (int y = 40; y <= 84; y += 4)
                for (int x = 26; x <= 70; x += 4) v.push_back(img.pixelColor(x, y));
            return v;
        };
        // The sample with the most others within 60 of it wins, and the first one wins on ties.
        auto dominante = [&](const std::vector<QColor>& v) {
            size_t melhor = 0;
            int maisvizinhos = -1;
            for (size_t i = 0; i < v.size(); ++i) {
                int n = 0;
                for (const QColor& o : v) n += diferenca(v[i], o) < 60;
                if (n > maisvizinhos) { maisvizinhos = n; melhor = i; }
            }
            return v[melhor];
        };
        for (const auto& a : q12::listaarquivos(times, ".q12")) {
            q12::arquivoclube_ c;
            // The read result is not checked here, because the first club test already requires
            // every file to read.
            q12::leclube(times + "/" + a, c);
            const QString e = q(c.cab.escudo.view()) + ".png";
            const auto c1 = amostras(QImage(pasta_ + "/teams/camisas/" + e));
            for (const char* outra : {"/teams/camisas2/", "/teams/camisas3/"}) {
                const auto c2 = amostras(QImage(pasta_ + outra + e));
                int iguais = 0;
                for (size_t i = 0; i < c1.size(); ++i) iguais += diferenca(c1[i], c2[i]) < 60;
                const QString onde = QString(outra) + e;
                // Fewer than half the points may match, so with 144 points at most 71 can.
                QVERIFY2(iguais * 2 < static_cast<int>(c1.size()), qPrintable(onde));
                // The dominant colours must differ by at least 90 in summed channels.
                QVERIFY2(diferenca(dominante(c1), dominante(c2)) >= 90, qPrintable(onde));
            }
        }
    }

    void fundosEEscudoVazio() {
        for (const char* f : {"img/f01.jpg", "img/f02.bmp", "img/f03.bmp"}) {
            QImage img(pasta_ + "/" + f);
            QVERIFY2(!img.isNull(), f);
            QCOMPARE(img.size(), QSize(1024, 768));
        }
        // The empty crest is a 128 by 128 GIF that is transparent at the corner and fully opaque
        // at (64, 60).
        QImage nulo(pasta_ + "/teams/escudos/nullescudo.gif");
        QVERIFY(!nulo.isNull());
        QCOMPARE(nulo.size(), QSize(128, 128));
        QCOMPARE(qAlpha(nulo.pixel(0, 0)), 0);  // transparent outside the shield
        QVERIFY(qAlpha(nulo.pixel(64, 60)) == 255);
    }

    void sonsSaoWavSensatos_data() {
        QTest::addColumn<QString>("nome");
        for (const char* n : {"gol1", "goladv", "fimjogo", "penalty", "contusao", "intervalo", "expulsao"})
            QTest::newRow(n) << QString(n);
    }
    void sonsSaoWavSensatos() {
        QFETCH(QString, nome);
        Wav w = lewav(pasta_ + "/sons/" + nome + ".wav");
        QVERIFY2(w.erro.isEmpty(), qPrintable(w.erro));
        QVERIFY(w.taxa == 22050 || w.taxa == 44100);
        QVERIFY2(w.segundos >= 0.3 && w.segundos <= 6.0, qPrintable(QString::number(w.segundos)));
        // Gives the peak level in decibels of full scale. The window of -6 to -1 dB means pico
        // lies between about 0.50 and 0.89, and a silent file gives minus infinity and fails.
        const double db = 20 * std::log10(w.pico);
        QVERIFY2(db > -6 && db < -1, qPrintable(QString::number(db)));
        QVERIFY(!w.satura);
        QVERIFY2(w.pontas < 0.1, qPrintable(QString::number(w.pontas)));  // faded in and out, no click
    }

    void todaSelecaoTemBandeiraPropria() {
        // The generic two-colour flag is for countries a user adds; the default
        // world's teams all have a drawing of their own.
#ifdef QUADRELA_ARTE
        const std::string sel = pasta_.toStdString() + "/teams/selecoes";
        for (const auto& a : q12::listaarquivos(sel, ".s11")) {
            q12::arquivoselecao_ s;
            q12::leselecao(sel + "/" + a, s);
            // The art program must have a flag drawing of its own for every national team's
            // country.
            QVERIFY2(q12::arte::temosbandeira(s.reg.pais), a.c_str());
        }
#endif
    }

    void mesmoMundoMesmosArquivos() {
        // A second run on a few of the same files writes the same bytes.
        QTemporaryDir outra;
        // Only the first three clubs and the first two national teams are copied, so the second
        // run makes art for these alone.
        QDir(outra.path()).mkpath("teams/selecoes");
        const auto clubes = q12::listaarquivos(pasta_.toStdString() + "/teams", ".q12");
        const auto sels = q12::listaarquivos(pasta_.toStdString() + "/teams/selecoes", ".s11");
        QVERIFY(clubes.size() >= 3 && sels.size() >= 2);
        for (size_t i = 0; i < 3; ++i)
            QVERIFY(QFile::copy(pasta_ + "/teams/" + QString::fromStdString(clubes[i]), outra.path() + "/teams/" + QString::fromStdString(clubes[i])));
        for (size_t i = 0; i < 2; ++i)
            QVERIFY(QFile::copy(pasta_ + "/teams/selecoes/" + QString::fromStdString(sels[i]),
                                outra.path() + "/teams/selecoes/" + QString::fromStdString(sels[i])));
        QString saida;
        QVERIFY2(executaarte(outra.path(), &saida), qPrintable(saida));
        int comparados = 0;
        // The .q12 records sit in teams itself, which is not compared, and the .s11 records in
        // selecoes are skipped, so only produced files are compared.
        for (const char* pasta : {"teams/escudos", "teams/camisas", "teams/camisas2", "teams/camisas3", "teams/selecoes", "img", "sons"}) {
            const QString sub = QString::fromLatin1(pasta);
            for (const QString& f : QDir(outra.path() + "/" + sub).entryList(QDir::Files)) {
                if (f.endsWith(".s11")) continue;
                QFile a(outra.path() + "/" + sub + "/" + f), b(pasta_ + "/" + sub + "/" + f);
                QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                QVERIFY2(a.readAll() == b.readAll(), qPrintable(sub + "/" + f));
                ++comparados;
            }
        }
        // Each club gives a crest and three shirts, 12 files, and each national team a flag and
        // three shirts, 8 files. Adding three backgrounds, seven sounds and the empty crest gives
        // at least 31.
        QVERIFY(comparados >= 3 * 4 + 2 * 4 + 3 + 7 + 1);
    }

#ifdef QUADRELA_ARTE
    void coresDoRegistro() {
        // Records keep 0x00BBGGRR; a value with a high byte is a system colour.
        QCOMPARE(q12::arte::cordoregistro(0x00FF8040, Qt::black), QColor(0x40, 0x80, 0xFF));
        QCOMPARE(q12::arte::cordoregistro(0x000000FF, Qt::black), QColor(255, 0, 0));
        // With the high byte set, the fallback colour passed in is returned unchanged.
        QCOMPARE(q12::arte::cordoregistro(static_cast<int32_t>(0x80000005u), QColor(1, 2, 3)), QColor(1, 2, 3));
        // Two equal colours cannot both be drawn: the second becomes legible.
        q12::arte::Cores c = q12::arte::coresusaveis(0x00FFFFFF, 0x00FFFFFF);
        QVERIFY(q12::arte::distancia(c.primaria, c.secundaria) > 0.5);
    }

    void iniciaisDoNome_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("esperado");
        // The expected results take word initials, skip "do" and cap at three letters. One word
        // gives one letter, and an empty name gives an empty result.
        QTest::newRow("três palavras") << "Real Porto Alegre" << "RPA";
        QTest::newRow("ligações") << "Esporte Clube do Vale" << "ECV";
        QTest::newRow("sigla") << "EC Bahia" << "ECB";
        QTest::newRow("no máximo três") << "São Paulo FC" << "SPF";
        QTest::newRow("acento e ponto") << QString::fromUtf8("Çamyurt Bld.") << QString::fromUtf8("ÇB");
        QTest::newRow("uma palavra") << "Pontedorato" << "P";
        QTest::newRow("vazio") << "" << "";
    }
    void iniciaisDoNome() {
        QFETCH(QString, nome);
        QFETCH(QString, esperado);
        QCOMPARE(q12::arte::iniciais(nome), esperado);
    }

    void gifIdaEVolta() {
        // Few colours: kept exactly. Many colours: the colour cube, close enough.
        // Either way what is transparent stays transparent.
        QTemporaryDir d;
        // Two flat colour blocks sit on a transparent field, few enough colours that the round
        // trip must match pixel for pixel.
        QImage poucas(40, 30, QImage::Format_ARGB32);
        poucas.fill(Qt::transparent);
        for (int y = 5; y < 25; ++y)
            for (int x = 5; x < 35; ++x) poucas.setPixel(x, y, x < 20 ? qRgb(200, 30, 40) : qRgb(10, 90, 200));
        QImage muitas(64, 64, QImage::Format_ARGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) muitas.setPixel(x, y, y == 0 ? qRgba(0, 0, 0, 0) : qRgb(x * 4, y * 4, (x + y) * 2));
        const QString a = d.filePath("poucas.gif"), b = d.filePath("muitas.gif");
        QVERIFY(q12::arte::gravagif(poucas, a.toStdString()));
        QVERIFY(q12::arte::gravagif(muitas, b.toStdString()));
        QImage pa = QImage(a).convertToFormat(QImage::Format_ARGB32), pb = QImage(b).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(pa.size(), poucas.size());
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) QCOMPARE(pa.pixel(x, y), poucas.pixel(x, y));
        QCOMPARE(pb.size(), muitas.size());
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                QRgb o = muitas.pixel(x, y), r = pb.pixel(x, y);
                // Alpha must survive exactly, and transparent pixels are then skipped because
                // their colour is not compared.
                QCOMPARE(qAlpha(r), qAlpha(o));
                if (qAlpha(o) == 0) continue;
                // Opaque pixels may shift by up to 26 in red and blue and by up to 22 in green.
                QVERIFY(std::abs(qRed(o) - qRed(r)) <= 26 && std::abs(qGreen(o) - qGreen(r)) <= 22 &&
                        std::abs(qBlue(o) - qBlue(r)) <= 26);
            }
    }
#endif
};

QTEST_MAIN(TesteArte)
#include "test_arte.moc"
