/*
 * Builds the market entries of a player's context menu from the shared career records. Each
 * entry's enabled state comes from a rule call that returns an empty string when the action is
 * allowed, or otherwise the reason, which becomes the entry's tooltip. The triggered handlers
 * capture the player index and other values by value and use the menu as their context object.
 * Each handler runs a dialog or a market call, and `conclui` then shows any message and calls
 * `feito` so the caller can refresh its view.
 */
#include "ui/menu_elenco.h"

#include <QMessageBox>

#include "club/ciclovida.h"
#include "club/emprestimos.h"
#include "club/mercado.h"
#include "data/ajudantes.h"
#include "data/estado.h"
#include "ui/dialogo_leilao.h"
#include "ui/dialogos_ciclovida.h"
#include "ui/dialogos_mercado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// The outcome of an entry: a reason is shown, and a change is reported.
void conclui(QWidget* pai, const std::string& motivo, const std::function<void()>& feito) {
    // An empty reason means success with nothing to say, so no box appears; `feito` still runs
    // either way.
    if (!motivo.empty()) QMessageBox::information(pai, "Quadrela 2012", qsutf8(motivo));
    if (feito) feito();
}

}  // namespace

// The remaining cash is simply caixa - preco: for example, a price of 500 and cash of 2000 tell
// the user 1500 would be left.
QString textoconfirmacompra(const QString& nome, int64_t preco, int64_t caixa) {
    return "Comprar " + nome + " por $" + qsutf8(formatonumero(preco)) + "?\nSeu caixa ficará com $" +
           qsutf8(formatonumero(caixa - preco)) + ".";
}

void entradaselenco(QMenu* menu, int p, QWidget* pai, std::function<void()> feito) {
    const Carreira& c = carreira();
    // Index 0 and indices past the end are not players, and a player without a valid club gets no
    // entries at all.
    if (p < 1 || static_cast<size_t>(p) >= c.jogadores.size()) return;
    const jogador_& j = c.jogadores[static_cast<size_t>(p)];
    if (j.clube < 0 || static_cast<size_t>(j.clube) >= c.clubes.size()) return;
    const clube_& cl = c.clubes[static_cast<size_t>(j.clube)];
    const QString nome = qs(j.nome);

    QAction* vender = menu->addAction("Vender jogador");
    // The same reason string drives both the enabled state and the tooltip, so a disabled entry
    // explains itself.
    const std::string motivovenda = podevender(p);
    vender->setEnabled(motivovenda.empty());
    vender->setToolTip(qsutf8(motivovenda));
    QObject::connect(vender, &QAction::triggered, menu, [p, pai, feito] {
        DialogoVenda d(p, pai);
        if (d.exec() != QDialog::Accepted) return;
        // A sale dialog that ends with an auction ready (player index above 0) opens the auction
        // dialog, which only runs when `inicia` succeeds; `feito` runs after any accepted sale.
        if (d.leilaoPronto().jogador > 0) {
            DialogoLeilao l(d.leilaoPronto(), pai);
            if (l.inicia()) l.exec();
        }
        if (feito) feito();
    });
    if (j.avenda) {
        QAction* retirar = menu->addAction("Retirar da lista de venda");
        QObject::connect(retirar, &QAction::triggered, menu, [p, feito] {
            retirarDaLista(p);
            if (feito) feito();
        });
    }

    // Value 1 here is the loan offer that `situacao` shows as "Disponível para empréstimo", so the
    // menu offers to withdraw it; any other value shows the offer entry instead.
    if (j.emprestimo == 1) {
        QAction* nao = menu->addAction("Não pôr para empréstimo");
        QObject::connect(nao, &QAction::triggered, menu, [p, feito] {
            naoPorParaEmprestimo(p);
            if (feito) feito();
        });
    } else {
        // The own-players limit disables it without a word.
        QAction* por = menu->addAction("Pôr para empréstimo");
        // Enabled only for a player not involved in a loan and while the club has lent fewer than
        // kMaxCedidos players.
        por->setEnabled(j.emprestimo == 0 && cedidos(j.clube) < kMaxCedidos);
        QObject::connect(por, &QAction::triggered, menu, [p, pai, feito] { conclui(pai, porParaEmprestimo(p), feito); });
    }

    QAction* aposentar = menu->addAction("Aposentar jogador");
    const std::string motivoaposentar = podeAposentar(p);
    aposentar->setEnabled(motivoaposentar.empty());
    aposentar->setToolTip(qsutf8(motivoaposentar));
    QObject::connect(aposentar, &QAction::triggered, menu, [p, pai, feito] {
        DialogoAposentadoria d(p, pai);
        if (d.exec() == QDialog::Accepted && feito) feito();
    });

    // Value 2 is a player held on loan; only then can the loan be cancelled or the player bought
    // outright.
    if (j.emprestimo == 2) {
        QAction* cancelar = menu->addAction("Cancelar Empréstimo");
        QObject::connect(cancelar, &QAction::triggered, menu, [p, pai, nome, feito] {
            if (QMessageBox::question(pai, "Cancelar Empréstimo", "Devolver " + nome + " ao clube dono dele?") !=
                QMessageBox::Yes)
                return;
            conclui(pai, cancelarEmprestimo(p), feito);
        });
        QAction* comprar = menu->addAction("Comprar jogador");
        // The price and cash are converted and captured when the menu is built, so the
        // confirmation shows those figures.
        const int64_t preco = unidades(j.passe);
        // The check compares the raw amounts, before they are converted to whole units.
        comprar->setEnabled(cl.caixa >= j.passe);
        const int64_t caixa = unidades(cl.caixa);
        QObject::connect(comprar, &QAction::triggered, menu, [p, pai, nome, preco, caixa, feito] {
            if (QMessageBox::question(pai, "Comprar jogador", textoconfirmacompra(nome, preco, caixa)) !=
                QMessageBox::Yes)
                return;
            // An empty reply from `comprarEmprestado` means the purchase went through, so the
            // fixed success message is shown instead.
            const std::string m = comprarEmprestado(p);
            conclui(pai, m.empty() ? std::string(kMsgComprado) : m, feito);
        });
    }
}

}  // namespace q12::ui
