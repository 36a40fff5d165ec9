/*
 * Lets the human pick one of up to eight national-team invitations. Each valid team index in
 * selecoes becomes a row tagged with its slot 0..7; slots whose livres flag is false are shown but
 * cannot be picked. escolha() maps the current row back to its slot, and both enabling OK and
 * accepting go through it, so a disabled or missing row never closes the dialog with a choice.
 */
#include "ui/dialogo_conviteselecao.h"

#include <QLabel>
#include <QVBoxLayout>

#include "competitions/selecoes.h"
#include "data/estado.h"
#include "ui/tela_torneio.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// The slot is stored apart from the row because hidden slots shift rows: with slot 2 empty, slot 3
// sits in row 2.
constexpr int kPapelVaga = Qt::UserRole + 1;
}

DialogoConviteSelecao::DialogoConviteSelecao(int tipo, const std::array<int, 8>& selecoes,
                                             const std::array<bool, 8>& livres, QWidget* pai)
    : QDialog(pai) {
    setWindowTitle("Escolha da seleção para treinar na " + qsutf8(nometorneio(tipo)));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    resize(520, 480);
    auto* v = new QVBoxLayout(this);
    auto* texto = new QLabel(
        "Várias seleções lhe convidaram para treina-las na próxima copa.\n"
        "Abaixo listamos todos os convites. Escolha a seleção que você que ser técnico:",
        this);
    texto->setWordWrap(true);
    v->addWidget(texto);
    lista_ = new QListWidget(this);
    lista_->setIconSize(QSize(36, 24));
    const auto& cs = carreira().clubes;
    for (int k = 0; k < 8; ++k) {
        const int x = selecoes[static_cast<size_t>(k)];
        // A negative or out-of-range index marks an empty place.
        if (x < 0 || static_cast<size_t>(x) >= cs.size()) continue;  // empty places are hidden
        auto* item = new QListWidgetItem(QIcon(bandeiraselecao(x, 24)), qs(cs[static_cast<size_t>(x)].nome), lista_);
        item->setData(kPapelVaga, k);
        // Teams not free stay visible but can be neither clicked nor selected.
        if (!livres[static_cast<size_t>(k)]) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    // Starting with no current row keeps OK disabled until a real pick.
    lista_->setCurrentRow(-1);  // nothing is taken until the manager picks a team
    v->addWidget(lista_, 1);
    ok_ = new QPushButton("OK", this);
    ok_->setEnabled(false);
    v->addWidget(ok_, 0, Qt::AlignRight);
    // Each row change rechecks escolha(), so moving onto a disabled row disables OK again.
    connect(lista_, &QListWidget::currentRowChanged, this, [this] { ok_->setEnabled(escolha() >= 0); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (escolha() >= 0) accept();
    });
}

int DialogoConviteSelecao::escolha() const {
    const QListWidgetItem* i = lista_->currentItem();
    // No item, or a disabled one, reads as no choice.
    if (!i || !(i->flags() & Qt::ItemIsEnabled)) return -1;
    return i->data(kPapelVaga).toInt();
}

}  // namespace q12::ui
