/*
 * Runs the choice of club after a new game is set up, one pass per human manager. iniciaeescolhe
 * starts the game and, if no error comes back, abreescolhaclube opens a TelaEscolhaClube that
 * deletes itself on close. The constructor builds the name, nationality and country fields and a
 * club card, then calls confirmar with humano_ at -1 to set up the first pass; each later
 * confirmar registers the choice through escolhetime and moves on to the next manager, or after
 * the last one opens the progress screen. montaClubes rebuilds the club area for the chosen
 * country, and every selection flows through escolhido_ into atualizaBotao and the card.
 */
#include "ui/tela_escolhaclube.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardItemModel>
#include <algorithm>

#include "career/novojogo.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/mundo.h"
#include "ui/tela_novojogo.h"
#include "ui/tela_progresso.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// Division 0 is the regional one that montaClubes adds for Brazil in place of the fourth.
QString nomedivisao(int d) { return d == 0 ? QString("Divisão regional") : QString("%1ª divisão").arg(d); }
}  // namespace

// A non-empty string from iniciajogo is shown and leaves the caller on its screen with false;
// otherwise the club choice opens.
bool iniciaeescolhe(QWidget* tela, const OpcoesNovoJogo& o, QWidget* titulo) {
    const std::string erro = iniciajogo(o);
    if (!erro.empty()) {
        QMessageBox::information(tela, "Quadrela 2012", qsutf8(erro));
        return false;
    }
    abreescolhaclube(titulo);
    return true;
}

void abreescolhaclube(QWidget* titulo) {
    // The club screen is created only after preparaescolhatimes; WA_DeleteOnClose makes the close
    // in confirmar free it.
    preparaescolhatimes();
    auto* t = new TelaEscolhaClube(titulo);
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->show();
}

TelaEscolhaClube::TelaEscolhaClube(QWidget* titulo, QWidget* pai) : QWidget(pai), titulo_(titulo) {
    const Carreira& c = carreira();
    setObjectName("tela");
    setWindowTitle("Escolha do time");
    setFixedSize(1024, 768);
    estilonovojogo(this);
    // Per-division combo boxes are used only for format 2 outside fantasy mode; every other case
    // gets radio buttons.
    lista_ = c.estado.formato == 2 && !c.fantasia;

    cab_ = new QLabel(this);
    cab_->setObjectName("titulo");
    nome_ = new QLineEdit(this);
    nome_->setMaxLength(25);
    nacionalidade_ = new QComboBox(this);
    nacionalidade_->setIconSize(QSize(24, 16));
    for (int p = 0; p < kPersonalizado; ++p) nacionalidade_->addItem(bandeira(p), qsutf8(nomepais(p)), p);
    paistime_ = new QComboBox(this);
    paistime_->setIconSize(QSize(24, 16));
    // Only countries present in the career are offered; in fantasy mode the field is hidden and
    // montaClubes uses kPersonalizado.
    for (const pais_& p : c.paises) paistime_->addItem(bandeira(p.pais), qsutf8(nomepais(p.pais)), p.pais);
    rotuloPais_ = new QLabel("Treinar time do país:", this);
    rotuloPais_->setVisible(!c.fantasia);
    paistime_->setVisible(!c.fantasia);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel("Seu nome:", this), 0, 0);
    form->addWidget(nome_, 0, 1);
    form->addWidget(new QLabel("Nacionalidade:", this), 1, 0);
    form->addWidget(nacionalidade_, 1, 1);
    form->addWidget(rotuloPais_, 2, 0);
    form->addWidget(paistime_, 2, 1);
    form->setColumnStretch(2, 1);

    // What the selected club is: a new manager sees what he takes on.
    ficha_ = new QFrame(this);
    ficha_->setObjectName("ficha");
    ficha_->setFixedSize(470, 196);
    ficha_->setStyleSheet("QFrame#ficha { background-color: rgba(0, 0, 0, 70); border: 1px solid #5f8f68;"
                          " border-radius: 6px; }");
    escudoficha_ = new QLabel(ficha_);
    escudoficha_->setFixedSize(72, 72);
    escudoficha_->setAlignment(Qt::AlignCenter);
    nomeficha_ = new QLabel(ficha_);
    nomeficha_->setStyleSheet("font-size: 18px; font-weight: bold;");
    textoficha_ = new QLabel(ficha_);
    textoficha_->setTextFormat(Qt::RichText);
    auto* fl = new QHBoxLayout(ficha_);
    fl->addWidget(escudoficha_, 0, Qt::AlignTop);
    auto* fc = new QVBoxLayout;
    fc->addWidget(nomeficha_);
    fc->addWidget(textoficha_, 1);
    fl->addLayout(fc, 1);
    // The card stays hidden until atualizaFicha has a valid club to show.
    ficha_->hide();
    auto* topo = new QHBoxLayout;
    topo->addLayout(form, 1);
    topo->addWidget(ficha_, 0, Qt::AlignTop);

    areaclubes_ = new QVBoxLayout;
    botao_ = new QPushButton(this);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(botao_);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 16, 24, 16);
    col->addWidget(cab_);
    col->addLayout(topo);
    col->addLayout(areaclubes_, 1);
    col->addLayout(botoes);

    connect(nome_, &QLineEdit::textChanged, this, [this] { atualizaBotao(); });
    connect(paistime_, &QComboBox::currentIndexChanged, this, [this] { montaClubes(); });
    connect(botao_, &QPushButton::clicked, this, &TelaEscolhaClube::confirmar);

    // Starting at -1 makes the first confirmar skip escolhetime and only set up manager 0.
    humano_ = -1;
    confirmar();  // sets up the first pass
}

void TelaEscolhaClube::montaClubes() {
    const Carreira& c = carreira();
    escolhido_ = -1;
    // Deleting the old widget also deletes its combos and button group, hence listas_ is cleared
    // and the choice reset; delete on the initial null pointer does nothing.
    delete clubes_;
    clubes_ = new QWidget(this);
    areaclubes_->addWidget(clubes_);
    listas_.clear();
    radios_ = new QButtonGroup(clubes_);
    radios_->setExclusive(true);

    const int codigo = c.fantasia ? kPersonalizado : paistime_->currentData().toInt();
    int ip = -1;
    for (size_t i = 0; i < c.paises.size(); ++i)
        if (c.paises[i].pais == codigo) ip = static_cast<int>(i);
    // A country missing from the career leaves the area empty.
    if (ip < 0) return;
    const pais_& p = c.paises[static_cast<size_t>(ip)];
    std::vector<int> divisoes;
    for (int d = 1; d <= p.ndivisoes; ++d) divisoes.push_back(d);
    // With four divisions this gives 1, 2, 3, 0; with three, nothing is removed and the list
    // becomes 1, 2, 3, 0.
    if (codigo == kBrasil && c.estado.seried) {
        // The fourth division is formed from the state championships.
        divisoes.erase(std::remove(divisoes.begin(), divisoes.end(), 4), divisoes.end());
        divisoes.push_back(0);
    }

    if (lista_) {
        auto* grade = new QGridLayout(clubes_);
        int linha = 0;
        for (int d : divisoes) {
            auto* cb = new QComboBox(clubes_);
            cb->setMinimumWidth(320);
            cb->setMaxVisibleItems(21);
            // Index 0 is a blank entry with data -1, the "nothing chosen" state the other combos
            // are reset to.
            cb->addItem("", -1);
            for (int j : clubesdadivisao(ip, d)) {
                const bool tomado = timehumano(j);
                const QString nome = qs(c.clubes[static_cast<size_t>(j)].nome);
                cb->addItem(tomado ? "[" + nome + "]" : nome, j);
                // Clubs already taken by another manager stay listed in brackets but disabled in
                // the combo's model so they cannot be picked.
                if (tomado) {
                    auto* modelo = qobject_cast<QStandardItemModel*>(cb->model());
                    if (modelo) modelo->item(cb->count() - 1)->setEnabled(false);
                }
            }
            listas_.push_back(cb);
            grade->addWidget(new QLabel(nomedivisao(d), clubes_), linha, 0);
            grade->addWidget(cb, linha, 1);
            ++linha;
            connect(cb, &QComboBox::activated, this, [this, cb](int) {
                // Resetting the other combos keeps a single club shown as chosen across all
                // divisions.
                for (QComboBox* outro : listas_)
                    if (outro != cb) outro->setCurrentIndex(0);
                escolhido_ = cb->currentData().toInt();
                atualizaBotao();
            });
        }
        grade->setColumnStretch(2, 1);
        grade->setRowStretch(linha, 1);
    } else {
        auto* grade = new QGridLayout(clubes_);
        int coluna = 0;
        for (int d : divisoes) {
            auto* caixa = new QGroupBox(nomedivisao(d), clubes_);
            auto* lc = new QGridLayout(caixa);
            const auto lista = clubesdadivisao(ip, d);
            // More than 10 clubs split into two columns: 20 clubs give 10 rows, 21 give 11,
            // putting the 21st at row 9 of column 1; 10 or fewer use one column.
            const int porcoluna = lista.size() > 10 ? (static_cast<int>(lista.size()) + 1) / 2 : 10;
            int k = 0;
            for (int j : lista) {
                auto* rb = new QRadioButton(qs(c.clubes[static_cast<size_t>(j)].nome), caixa);
                rb->setEnabled(!timehumano(j));
                // The button id is the club index, so idClicked hands over the club directly.
                radios_->addButton(rb, j);
                lc->addWidget(rb, k % porcoluna, k / porcoluna);
                ++k;
            }
            lc->setRowStretch(porcoluna, 1);
            grade->addWidget(caixa, 0, coluna++, Qt::AlignTop);
        }
        grade->setRowStretch(1, 1);
        connect(radios_, &QButtonGroup::idClicked, this, [this](int j) {
            escolhido_ = j;
            atualizaBotao();
        });
    }
    // Children added to a window that is already visible are not shown on their own.
    clubes_->show();  // created after the window was shown
    atualizaBotao();
}

bool TelaEscolhaClube::escolhe(int clube) {
    // radios_ exists in both modes, but in combo mode it has no buttons, so the search falls
    // through to the combos. Emitting activated runs the same handler as a user pick.
    if (radios_ && radios_->button(clube)) {
        if (!radios_->button(clube)->isEnabled()) return false;
        radios_->button(clube)->click();
        return true;
    }
    for (QComboBox* cb : listas_) {
        const int i = cb->findData(clube);
        if (i < 0) continue;
        cb->setCurrentIndex(i);
        emit cb->activated(i);
        return true;
    }
    return false;
}

QStringList TelaEscolhaClube::textosListas() const {
    QStringList r;
    for (QComboBox* cb : listas_)
        for (int i = 1; i < cb->count(); ++i) r << cb->itemText(i);
    return r;
}

void TelaEscolhaClube::atualizaBotao() {
    // Confirming needs a chosen club and a name that is not only spaces.
    botao_->setEnabled(escolhido_ >= 0 && !nome_->text().trimmed().isEmpty());
    atualizaFicha();
}

void TelaEscolhaClube::atualizaFicha() {
    const Carreira& c = carreira();
    // An index outside the club list hides the card instead of reading past it.
    if (escolhido_ < 0 || escolhido_ >= static_cast<int>(c.clubes.size())) {
        ficha_->hide();
        return;
    }
    const fichaclube_ f = fichaclube(escolhido_);
    const std::string esc = caminhoescudo(escolhido_);
    const QPixmap p = esc.empty() ? QPixmap() : QPixmap(QString::fromStdString(esc));
    // A missing or unloadable crest leaves the picture blank.
    escudoficha_->setPixmap(p.isNull() ? QPixmap() : p.scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    nomeficha_->setText(qs(c.clubes[static_cast<size_t>(escolhido_)].nome));
    auto linha = [](const QString& rotulo, const QString& valor) {
        return QString("<tr><td style='color:#a9c9ae; padding-right:10px;'>%1</td><td>%2</td></tr>")
            .arg(rotulo, valor.toHtmlEscaped());
    };
    QString t = "<table cellspacing='0' cellpadding='1'>";
    t += linha("Nível", QString("%1 de 25").arg(f.nivel));
    t += linha("Prestígio", QString("%1 de 5").arg(f.reputacao));
    t += linha("Divisão", nomedivisao(f.divisao));
    t += linha("Estádio", f.estadio.empty() ? QString("-") : qs1252(f.estadio));
    t += linha("Capacidade", qsutf8(formatonumero(f.capacidade)) + " lugares");
    t += linha("Caixa", qsutf8(textodinheiro(f.caixa)));
    t += linha("Força do time titular", f.forca > 0 ? QString::number(f.forca) : QString("-"));
    t += "</table>";
    textoficha_->setText(t);
    ficha_->show();
}

void TelaEscolhaClube::confirmar() {
    const Carreira& c = carreira();
    if (humano_ >= 0) {
        const std::string erro =
            escolhetime(humano_, escolhido_, para1252(nome_->text().trimmed()), nacionalidade_->currentData().toInt());
        // On an error the manager stays on the same pass with his entries kept.
        if (!erro.empty()) {
            QMessageBox::information(this, "Quadrela 2012", qsutf8(erro));
            return;
        }
        // After the last manager the progress screen opens and this window closes, which also
        // deletes it.
        if (humano_ + 1 >= c.estado.nhumanos) {
            abreprogresso();
            close();
            return;
        }
    }
    ++humano_;
    cab_->setText(c.estado.nhumanos > 1 ? QString("Time %1").arg(humano_ + 1) : QString("Escolha o seu time"));
    nome_->clear();
    nacionalidade_->setCurrentIndex(nacionalidade_->findData(kBrasil));
    const int i = paistime_->findData(kBrasil);
    // Signals are blocked so resetting the country does not rebuild the clubs here; montaClubes
    // runs once below.
    paistime_->blockSignals(true);
    paistime_->setCurrentIndex(i >= 0 ? i : 0);
    paistime_->blockSignals(false);
    // With two managers, pass 0 shows "Escolher time 2" and pass 1 shows "Iniciar jogo".
    botao_->setText(humano_ + 1 < c.estado.nhumanos ? QString("Escolher time %1").arg(humano_ + 2)
                                                     : QString("Iniciar jogo"));
    montaClubes();
    nome_->setFocus();
}

}  // namespace q12::ui
