// Lists a player reads: countries with their flags, clubs in name order, and
// friendlies named as such. Over the default world the build writes.
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include "carreira_ui.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/texto.h"
#include "ui/tela_classificacao.h"
#include "ui/tela_escolhaclube.h"
#include "ui/tela_hub.h"
#include "ui/tela_inicio.h"
#include "ui/tela_novojogo.h"
#include "ui/tela_tabelajogos.h"
#include "ui/ui_texto.h"

namespace {

// Saves a picture only when the Q12_TELAS environment variable names a folder; with it unset or
// with a null widget the test runs and writes nothing. The file is the given name plus ".png"
// inside that folder.
void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (pasta.isEmpty() || !w) return;
    w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}

// Every entry of a country list shows a flag; `pais` gives an entry's code.
template <class F>
QString semBandeira(int n, F entrada) {
    // Stops at the first entry whose icon is null and returns its country code, so the QVERIFY2
    // message names the country that lacks a flag; an empty string means every one of the n
    // entries had an icon, and n of zero also gives an empty string.
    for (int i = 0; i < n; ++i) {
        auto [icone, pais] = entrada(i);
        if (icone.isNull()) return QString("código %1").arg(pais);
    }
    return {};
}

}  // namespace

class TesteListas : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function: closes every top-level window, including an opened popup, so
    // screens from one test don't linger into the next, then processes events so the closes take
    // effect.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }

    void bandeirasNaConfiguracao() {
        Q12_EXIGE_MUNDO();
        q12::novacarreira();
        q12::poepastajogo(q12::teste::pastamundo());
        q12::ui::TelaNovoJogo t(nullptr);
        t.show();
        // More than one row is required, so the flag check below covers a real list and can't pass
        // on an empty grid.
        QVERIFY(t.grade()->rowCount() > 1);
        QString falta = semBandeira(t.grade()->rowCount(), [&](int r) {
            // Column 0 carries the flag icon; column 4 holds the country code that goes into the
            // failure message.
            return std::pair{t.grade()->item(r, 0)->icon(), t.grade()->item(r, 4)->text().toInt()};
        });
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
        falta = semBandeira(t.paisPrincipal()->count(), [&](int i) {
            return std::pair{t.paisPrincipal()->itemIcon(i), t.paisPrincipal()->itemData(i).toInt()};
        });
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
        foto(&t, "listas-novojogo");
    }

    void bandeirasEOrdemNaEscolhaDoClube() {
        Q12_EXIGE_MUNDO();
        q12::novacarreira();
        q12::semeiafixo(2012);
        q12::poepastajogo(q12::teste::pastamundo());
        q12::varrecabecalhos();
        // A game restricted to one country, so the club-choice lists hold only that country's
        // clubs.
        q12::OpcoesNovoJogo o;
        o.pais = 29;
        o.paises = {29};
        o.formato = 2;
        QCOMPARE(QString::fromStdString(q12::iniciajogo(o)), QString());
        q12::preparaescolhatimes();
        // Names that byte order puts after "Z".
        const std::vector<int> div = q12::clubesdadivisao(0, 1);
        // Every other club of the first division (positions 0, 2, ... 10 of div, so div needs at
        // least 11 clubs) gets one of these names, starting with an accented capital or Ç once
        // encoded to cp1252.
        const char* const acentos[] = {"Ágape", "Éden", "Ícaro", "Ômega", "Úrsula", "Çapuí"};
        for (size_t i = 0; i < std::size(acentos); ++i)
            q12::carreira().clubes[static_cast<size_t>(div[2 * i])].nome.set(q12::utf8_para_cp1252(acentos[i]));

        q12::ui::TelaEscolhaClube t(nullptr);
        t.show();
        QVERIFY(t.variantelista());
        QString falta = semBandeira(t.paisTime()->count(), [&](int i) {
            return std::pair{t.paisTime()->itemIcon(i), t.paisTime()->itemData(i).toInt()};
        });
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
        // Every nationality with a national team shows its flag, and only those.
        int combandeira = 0;
        // The icon must be present exactly when caminhobandeira finds a path for that nationality,
        // so an entry without a flag shows no empty icon and no flag goes missing.
        for (int i = 0; i < t.nacionalidade()->count(); ++i) {
            const int pais = t.nacionalidade()->itemData(i).toInt();
            const bool tem = !q12::caminhobandeira(pais).empty();
            combandeira += tem;
            QCOMPARE(!t.nacionalidade()->itemIcon(i).isNull(), tem);
        }
        // More than 20 flagged entries keeps the loop from passing when no flag files load at all.
        QVERIFY(combandeira > 20);

        // The first div.size() texts are the first division's list: each renamed club must be
        // among them, and every adjacent pair, converted back to cp1252, must be in order under
        // menorpornome1252.
        const QStringList primeira = t.textosListas().mid(0, static_cast<int>(div.size()));
        for (const char* a : acentos) QVERIFY2(primeira.contains(QString::fromUtf8(a)), a);
        for (int i = 0; i + 1 < primeira.size(); ++i)
            QVERIFY2(q12::menorpornome1252(q12::ui::para1252(primeira[i]), q12::ui::para1252(primeira[i + 1])),
                     qPrintable(primeira[i] + " / " + primeira[i + 1]));
        // Ágape must head the list, which a plain byte comparison would not allow.
        QCOMPARE(primeira.first(), QString::fromUtf8("Ágape"));
        foto(&t, "listas-escolhaclube");
        // Only when pictures are wanted: the division combo is the one, other than the two country
        // selectors, with more than 20 entries. After its popup opens and 200 ms pass, the whole
        // primary screen is grabbed, because the popup is its own window and grabbing the screen
        // widget would not show it.
        if (!qgetenv("Q12_TELAS").isEmpty()) {
            // The first division's list open, as the player sees it.
            for (QComboBox* cb : t.findChildren<QComboBox*>())
                if (cb != t.nacionalidade() && cb != t.paisTime() && cb->count() > 20) {
                    cb->showPopup();
                    break;
                }
            QTest::qWait(200);
            if (QScreen* s = QGuiApplication::primaryScreen())
                s->grabWindow(0).save(QString::fromUtf8(qgetenv("Q12_TELAS")) + "/listas-escolhaclube-aberta.png");
        }
    }

    void bandeirasNaTabelaDeJogosENaClassificacao() {
        Q12_EXIGE_MUNDO();
        QVERIFY(q12::teste::criacarreira(1).ok);
        q12::ui::TelaTabelaJogos tj;
        tj.show();
        QVERIFY(tj.local()->count() > 0);
        QString falta = semBandeira(tj.local()->count(), [&](int i) {
            // The item data is an index into carreira().paises, not a country code; the lambda
            // turns it into that entry's pais for the failure message.
            return std::pair{tj.local()->itemIcon(i), q12::carreira().paises[static_cast<size_t>(tj.local()->itemData(i).toInt())].pais};
        });
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
        foto(&tj, "listas-tabelajogos");
        q12::ui::TelaClassificacao tc;
        falta = semBandeira(tc.seletorPais()->count(), [&](int i) {
            return std::pair{tc.seletorPais()->itemIcon(i), q12::carreira().paises[static_cast<size_t>(tc.seletorPais()->itemData(i).toInt())].pais};
        });
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
    }

    void amistosoTemNome() {
        Q12_EXIGE_MUNDO();
        QVERIFY(q12::teste::criacarreira(1).ok);
        q12::Carreira& c = q12::carreira();
        const int h = c.estado.clubeshumanos[0];
        // A friendly built by hand: type kLivre, no competition (-1), dated today and inserted at
        // the front of c.tabela, ahead of every scheduled game.
        q12::jogo_ j{};
        j.mandante = h;
        // The visitor is any club other than h: club 1 when h is 0, otherwise club 0.
        j.visitante = h == 0 ? 1 : 0;
        j.tipo = q12::kLivre;
        j.competicao = -1;
        j.data = c.hoje;
        c.tabela.insert(c.tabela.begin(), j);
        const QString proximo = q12::ui::textoproximojogo(h);
        // The text must name the match a friendly and carry no round.
        QVERIFY2(proximo.contains(" - Amistoso: ") && !proximo.contains("rodada"), qPrintable(proximo));

        // A friendly's goals are listed under its name.
        int jogador = 0;
        // Searches from index 1 for the first player of h; the loop stops as soon as jogador is
        // nonzero, so 0 here means none was found.
        for (size_t k = 1; k < c.jogadores.size() && !jogador; ++k)
            if (c.jogadores[k].clube == h) jogador = static_cast<int>(k);
        // Two goals credited to that player under the competition that competicaodojogo gives for
        // the friendly.
        c.artilharia.push_back(q12::contagem_{jogador, 2, q12::competicaodojogo(j), h});
        q12::ui::TelaArtilheiros a;
        // The index must be above 0, so "Amistoso" is an entry after the selector's first one.
        const int i = a.competicoes()->findText("Amistoso");
        QVERIFY(i > 0);
        a.competicoes()->setCurrentIndex(i);
        const auto* m = a.modelo();
        QCOMPARE(m->rowCount(), 1);
        // Column 1 holds the scorer's name and column 3 the competition name.
        QCOMPARE(m->data(m->index(0, 1), Qt::DisplayRole).toString(), q12::ui::qs(c.jogadores[size_t(jogador)].nome));
        QCOMPARE(m->data(m->index(0, 3), Qt::DisplayRole).toString(), QString("Amistoso"));
    }
};

QTEST_MAIN(TesteListas)
#include "test_listas.moc"
