// The auction screens over a new career with two humans: Ana auctions her
// player from the sale dialog and Bia bids; a computer series with nobody
// able to bid runs to its end by itself.
#include <QSignalSpy>
#include <QtTest>

#include "carreira_ui.h"
#include "club/leilao.h"
#include "club/mercado.h"
#include "data/ajudantes.h"
#include "data/elencos.h"
#include "data/estado.h"
#include "ui/dialogo_leilao.h"
#include "ui/dialogos_mercado.h"

using namespace q12;

namespace {
jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }
// The picture the game folder holds, at the height the screen shows it.
QImage figura(const std::string& caminho, int altura) {
    const QPixmap p(QString::fromStdString(caminho));
    return p.isNull() ? QImage() : p.scaledToHeight(altura, Qt::SmoothTransformation).toImage();
}
int64_t caixamundo() {
    int64_t s = 0;
    for (const clube_& k : carreira().clubes) s += k.caixa;
    return s;
}
}  // namespace

class TesteLeilao : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(2).ok);
    }

    void humanoLeiloaEOutroHumanoDaLance() {
        const estado_& e = carreira().estado;
        const int ana = e.clubeshumanos[0], bia = e.clubeshumanos[1];
        const int p = elenco(ana)[0];
        J(p).fimcontrato = carreira().hoje - 1;  // no release fine: the world's money stays
        CL(bia).caixa = din(1'000'000);

        ui::DialogoVenda v(p);
        v.opcaoLeilao()->setChecked(true);
        QCOMPARE(v.botao()->text(), QString("Iniciar leilão"));
        v.precoInicial()->campo()->setText("x");
        QVERIFY(!v.botao()->isEnabled());
        v.precoInicial()->campo()->setText("");
        QVERIFY(v.botao()->isEnabled());
        QCOMPARE(v.colocar(), QString());
        QCOMPARE(v.result(), int(QDialog::Accepted));
        QCOMPARE(v.leilaoPronto().jogador, p);
        QCOMPARE(v.leilaoPronto().inicial, int64_t{100'000});

        const int64_t antes = caixamundo();
        ui::DialogoLeilao d(v.leilaoPronto());
        d.poePausa(0);
        QSignalSpy fim(&d, &ui::DialogoLeilao::resolvido);
        QVERIFY(d.inicia());
        QVERIFY(d.vendedor()->text().endsWith(" está leiloando o jogador:"));
        // The seller's crest and the player's flag; no buyer yet.
        QVERIFY(!d.escudoVendedor()->isHidden() && !d.bandeira()->isHidden());
        QCOMPARE(d.escudoVendedor()->pixmap().toImage(), figura(caminhoescudo(ana), 48));
        QCOMPARE(d.bandeira()->pixmap().toImage(), figura(caminhobandeira(J(p).nacionalidade), 16));
        QVERIFY(d.escudoComprador()->isHidden());
        QVERIFY(d.licitante()->text().contains(" - Dinheiro em caixa: $1 000 000"));
        struct Caso {
            const char* texto;
            const char* mensagem;
        };
        for (const Caso& k : {Caso{"abc", ""}, Caso{"2000", "Valor maior que seu dinheiro em caixa"}}) {
            d.oferta()->setText(k.texto);
            QCOMPARE(d.ofertar(), QString::fromUtf8(k.mensagem));
            QVERIFY(d.resultado()->text().isEmpty());
        }
        d.oferta()->setText("900");
        QCOMPARE(d.ofertar(), QString());
        QCOMPARE(d.leilao().melhorlance, int64_t{900'000});
        QVERIFY(!d.resultado()->text().isEmpty());
        QVERIFY(fim.wait(2000));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Bia's bid is nine times the starting price and above his value or
        // not: someone always buys, Bia at her bid or a computer club above it.
        QVERIFY(d.resultado()->text().startsWith("Vendido ao "));
        QVERIFY(J(p).clube != ana);
        QVERIFY(!d.escudoComprador()->isHidden());
        QCOMPARE(d.escudoComprador()->pixmap().toImage(), figura(caminhoescudo(J(p).clube), 40));
        if (!qEnvironmentVariableIsEmpty("Q12_TELAS")) d.grab().save(qEnvironmentVariable("Q12_TELAS") + "/leilao.png");
        if (J(p).clube == bia) {
            QCOMPARE(CL(bia).caixa, din(100'000));
        } else {
            QVERIFY(carreira().ultimastransferencias.back().valor > 900'000);
        }
        QCOMPARE(caixamundo(), antes);
    }

    void serieDoComputadorSemLicitantesSegueSozinha() {
        for (int h = 0; h < 2; ++h) CL(carreira().estado.clubeshumanos[h]).caixa = 0;
        const size_t antes = carreira().ultimastransferencias.size();
        ui::DialogoLeilao d(serieleiloes(2, 0.1));
        d.poePausa(0);
        QSignalSpy fim(&d, &ui::DialogoLeilao::resolvido);
        if (!d.inicia()) QSKIP("nenhum jogador listado encontrado");
        QCOMPARE(d.leilao().melhorlicitante, -1);
        QVERIFY(!d.resultado()->text().isEmpty());
        QVERIFY(fim.wait(2000));
        if (d.result() != QDialog::Accepted) QVERIFY(fim.count() == 2 || fim.wait(2000));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.leilao().restantes, 0);
        QCOMPARE(carreira().ultimastransferencias.size() - antes, static_cast<size_t>(d.vendidos()));
        for (size_t i = antes; i < carreira().ultimastransferencias.size(); ++i)
            QVERIFY(!CL(carreira().ultimastransferencias[i].para).humano);
    }
};

QTEST_MAIN(TesteLeilao)
#include "test_leilao.moc"
