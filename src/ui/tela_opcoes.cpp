/*
 * Holds two dialogs that edit the career's options. TelaCores sets the five list colours for the
 * player positions, and TelaOpcoes holds the general options, a preview button that opens
 * TelaCores, and the list of career countries. Each option control writes its field in
 * carreira().estado and the same value under kSecaoOpcoes through gravaopcao in one step, while
 * the league list changes only each country's verjogos flag. Both dialogs emit listaAlterada when
 * squad lists should be redrawn, and TelaOpcoes passes TelaCores's signal on. TelaOpcoes can be
 * left only through fechar(), which may save the game first.
 */
#include "ui/tela_opcoes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "data/enums.h"
#include "data/estado.h"
#include "data/opcoes.h"
#include "saves/salvos.h"
#include "ui/tela_novojogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Seven entries each. Their index goes to velocidadehumano or velocidadesemhumano, and the index
// itself is what gets stored.
const QStringList kTextosVelocidade = {"Lento", "Normal", "Rápido", "Bem rápido", "Super rápido", "Ultra rápido",
                                       "Hiper rápido"};
const QStringList kTextosNhVelocidade = {"Lento", "Normal", "Rápido", "Bem rápido", "Super rápido", "Ultra rápido",
                                         "Ultrasonica"};
// Row captions for the five positions; index i matches estado.cor[i] and amostras_[i].
const char* const kPosicoes[5] = {"Goleiros:", "Laterais:", "Zagueiros:", "Meias:", "Atacantes:"};

// Every option key is written under the one section kSecaoOpcoes.
void grava(std::string_view chave, const std::string& texto) { gravaopcao(kSecaoOpcoes, chave, texto); }

QComboBox* lista(const QStringList& textos, int atual, QWidget* pai) {
    auto* c = new QComboBox(pai);
    c->addItems(textos);
    c->setCurrentIndex(atual);
    return c;
}

// The swatch is painted through a stylesheet using the colour's #rrggbb name.
void pintaamostra(QPushButton* b, cor_ c) {
    b->setStyleSheet(QString("background-color: %1; border: 1px solid #444; min-width: 90px; min-height: 22px;")
                         .arg(corqtlista(c).name()));
}

}  // namespace

// Red is the low byte. For example 0x00ECFFFF gives red 0xFF, green 0xFF and blue 0xEC, which is
// (255, 255, 236).
QColor corqtlista(cor_ c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The inverse of corqtlista; the top byte always comes out zero.
cor_ corlista(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QColor fundolinhaelenco(int posicao, int linha) {
    const estado_& e = carreira().estado;
    // Positions outside 0..4, such as a negative value, always fall through to the alternating
    // colours.
    if (e.opcornalista && posicao >= 0 && posicao < 5) return corqtlista(e.cor[posicao]);
    // Even rows are white and odd rows are (255, 255, 236).
    return linha % 2 == 0 ? QColor(255, 255, 255) : corqtlista(0x00ECFFFF);
}

// --- Colour screen --------------------------------------------------------------

TelaCores::TelaCores(QWidget* pai) : QDialog(pai) {
    setWindowTitle("Cores de fundo da Lista");
    // The default picker; poeSeletor replaces it, and an invalid answer is treated as cancel.
    seletor_ = [this](const QColor& inicial) {
        return QColorDialog::getColor(inicial, this, "Cores de fundo da Lista");
    };
    auto* grade = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(this);
        b->setToolTip("Clique para escolher a cor");
        amostras_[static_cast<size_t>(i)] = b;
        pintaamostra(b, carreira().estado.cor[i]);
        grade->addWidget(new QLabel(kPosicoes[i], this), i, 0, Qt::AlignRight);
        grade->addWidget(b, i, 1);
        connect(b, &QPushButton::clicked, this, [this, i] {
            // The current colour is read at click time, so the picker opens on the latest choice,
            // not on the colour at construction.
            const QColor c = seletor_(corqtlista(carreira().estado.cor[i]));
            if (c.isValid()) poeCor(i, corlista(c));
        });
    }
    padrao_ = new QPushButton("Cores Padrão", this);
    auto* fechar = new QPushButton("Fechar", this);
    connect(padrao_, &QPushButton::clicked, this, &TelaCores::coresPadrao);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(padrao_);
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(grade);
    l->addSpacing(8);
    l->addLayout(botoes);
    setMinimumWidth(280);
}

// Indexes outside 0..4 are ignored. The order is career, then swatch, then the file keys "cor0" to
// "cor4".
void TelaCores::poeCor(int i, cor_ c) {
    if (i < 0 || i >= 5) return;
    carreira().estado.cor[i] = c;
    pintaamostra(amostras_[static_cast<size_t>(i)], c);
    grava("cor" + std::to_string(i), textocor(c));
}

void TelaCores::coresPadrao() {
    // Goes through poeCor so each default is also written to the file.
    for (int i = 0; i < 5; ++i) poeCor(i, kCoresPadrao[static_cast<size_t>(i)]);
}

// Fires on every close, accept or reject, as long as colours are on, whether or not any colour
// changed.
void TelaCores::done(int r) {
    if (carreira().estado.opcornalista) emit listaAlterada();
    QDialog::done(r);
}

// --- Options screen -------------------------------------------------------------

TelaOpcoes::TelaOpcoes(QWidget* pai) : QDialog(pai) {
    setObjectName("opcoes");
    // The default save shows a wait cursor for the length of salvajogo().
    salvarjogo_ = [] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        salvajogo();
        QApplication::restoreOverrideCursor();
    };
    setWindowTitle("Opções");
    // Left only through "Fechar" (or Escape, which does the same).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const QString f01 = QString::fromStdString(caminhojogo("img/f01.jpg"));
    // When the image is missing, fundo_ stays null and paintEvent skips the tiling.
    if (QFile::exists(f01)) fundo_.load(f01);
    const estado_& e = carreira().estado;

    // The entry whose milliseconds match; the default (800, 600 from an
    // unknown value) keeps "Normal" / "Ultra rápido".
    const int vel = posicaovelocidade(e.opvelocidade, true);
    const int nhvel = posicaovelocidade(e.opnhvelocidade, false);
    velocidade_ = lista(kTextosVelocidade, vel >= 0 ? vel : 1, this);
    nhvelocidade_ = lista(kTextosNhVelocidade, nhvel >= 0 ? nhvel : 5, this);
    // The clamp affects only the display; for example a stored 7 shows "Início do ano", and the
    // career value is not changed until the user picks an entry.
    salvar_ = lista({"Não salvar", "A cada 3 jogos", "A cada jogo", "Início do ano"}, std::clamp(e.opsalvar, 0, 3), this);
    intervalo_ = lista({"Não", "Sim"}, e.opintervalo ? 1 : 0, this);
    penaltis_ = lista({"Não", "Sim"}, e.op_verpenalty ? 1 : 0, this);
    trocatecnicos_ = lista({"Não", "Sim"}, e.opvertrocatecnicos ? 1 : 0, this);
    // Index 0 is "Sim", so the stored number runs from always warning (0) to never (3).
    avisos_ = lista({"Sim", "Só término", "Só faltando 3 semanas", "Não"}, std::clamp(e.opemails, 0, 3), this);
    contrato_ = new QCheckBox("Atualizar automaticamente contratos encerrados", this);
    // The check states are set before the toggled connections below, so construction writes
    // nothing to the career or the file.
    contrato_->setChecked(e.opcontrato);
    som_ = new QCheckBox("Usar sons nos eventos do jogo", this);
    som_->setChecked(e.opsom);
    negrito_ = new QCheckBox("Mostrar em negrito os eventos do time da casa", this);
    negrito_->setChecked(e.opnegrito);
    cornalista_ = new QCheckBox("Usar cores na lista de jogadores", this);
    cornalista_->setChecked(e.opcornalista);
    cores_ = new QToolButton(this);
    cores_->setToolTip("Cores de fundo da Lista");
    cores_->setIconSize(QSize(150, 30));
    cores_->setAutoRaise(false);
    cores_->setText("Cores da lista...");
    cores_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    atualizaFiguraCores();

    ligas_ = new QListWidget(this);
    ligas_->setIconSize(QSize(24, 16));
    ligas_->setSelectionMode(QAbstractItemView::SingleSelection);
    // One row per career country, in order, so a row index is also an index into
    // carreira().paises.
    for (const pais_& p : carreira().paises) {
        auto* it = new QListWidgetItem(bandeira(p.pais), qsutf8(nomepais(p.pais)), ligas_);
        // The row toggles on any click, so the box itself must not toggle too.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        it->setCheckState(p.verjogos ? Qt::Checked : Qt::Unchecked);
    }
    fechar_ = new QPushButton("Fechar", this);

    // Every control: the career at once, the file at the same moment.
    connect(velocidade_, &QComboBox::currentIndexChanged, this, [](int i) {
        // currentIndexChanged can send -1 when a combo has no current item, and that case writes
        // nothing.
        if (i < 0) return;
        carreira().estado.opvelocidade = velocidadehumano(i);
        // The file keeps the list position, while the career keeps the value converted from it.
        grava("opvelocidade", std::to_string(i));
    });
    connect(nhvelocidade_, &QComboBox::currentIndexChanged, this, [](int i) {
        if (i < 0) return;
        carreira().estado.opnhvelocidade = velocidadesemhumano(i);
        grava("opnhvelocidade", std::to_string(i));
    });
    connect(salvar_, &QComboBox::currentIndexChanged, this, [](int i) {
        if (i < 0) return;
        carreira().estado.opsalvar = i;
        grava("opsalvar", std::to_string(i));
    });
    connect(avisos_, &QComboBox::currentIndexChanged, this, [](int i) {
        if (i < 0) return;
        carreira().estado.opemails = i;
        grava("opemails", std::to_string(i));
    });
    // Binds a Não/Sim combo to a byte field through a member pointer: index 1 stores true and "1",
    // and index 0 stores false and "0".
    auto simnao = [this](QComboBox* c, uint8_t estado_::*campo, const char* chave) {
        connect(c, &QComboBox::currentIndexChanged, this, [campo, chave](int i) {
            if (i < 0) return;
            carreira().estado.*campo = i == 1;
            grava(chave, i == 1 ? "1" : "0");
        });
    };
    simnao(intervalo_, &estado_::opintervalo, "opintervalo");
    simnao(penaltis_, &estado_::op_verpenalty, "op_verpenalty");
    simnao(trocatecnicos_, &estado_::opvertrocatecnicos, "opvertrocatecnicos");
    // Same as simnao for check boxes; toggled fires only on a real change.
    auto caixa = [this](QCheckBox* c, uint8_t estado_::*campo, const char* chave) {
        connect(c, &QCheckBox::toggled, this, [campo, chave](bool s) {
            carreira().estado.*campo = s;
            grava(chave, s ? "1" : "0");
        });
    };
    caixa(contrato_, &estado_::opcontrato, "opcontrato");
    caixa(som_, &estado_::opsom, "opsom");
    caixa(negrito_, &estado_::opnegrito, "opnegrito");
    caixa(cornalista_, &estado_::opcornalista, "opcornalista");
    // This second connection runs after the caixa one above, because Qt calls slots in connection
    // order, so opcornalista is already updated when the redraw is requested. The request is
    // skipped when tipodia is 7.
    connect(cornalista_, &QCheckBox::toggled, this, [this] {
        if (carreira().estado.tipodia != 7) emit listaAlterada();
    });
    connect(cores_, &QToolButton::clicked, this, [this] {
        // A modal dialog on the stack. Its redraw signal is passed on through this dialog, and the
        // preview icon is redrawn after it closes.
        TelaCores t(this);
        connect(&t, &TelaCores::listaAlterada, this, &TelaOpcoes::listaAlterada);
        t.exec();
        atualizaFiguraCores();
    });
    connect(ligas_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        const int r = ligas_->row(it);
        auto& ps = carreira().paises;
        // Rejects a row with no matching career country. The toggle changes only the country
        // record, and the check mark is then set to match it.
        if (r < 0 || r >= static_cast<int>(ps.size())) return;
        pais_& p = ps[static_cast<size_t>(r)];
        p.verjogos = p.verjogos ? 0 : 1;
        it->setCheckState(p.verjogos ? Qt::Checked : Qt::Unchecked);
    });
    connect(fechar_, &QPushButton::clicked, this, &TelaOpcoes::fechar);

    // Layout: the general options and the colours on the left, the leagues on the right.
    auto* gerais = new QGroupBox("Opções gerais", this);
    auto* fg = new QFormLayout(gerais);
    fg->setLabelAlignment(Qt::AlignRight);
    fg->addRow("Velocidade do Jogo:", velocidade_);
    fg->addRow("Velocidade do Jogo sem times humanos:", nhvelocidade_);
    fg->addRow("Salvar automaticamente:", salvar_);
    fg->addRow("Abrir janela de substituições no intervalo:", intervalo_);
    fg->addRow("Ver disputas de penaltys não humanas:", penaltis_);
    fg->addRow("Mostrar mudança de técnicos:", trocatecnicos_);
    fg->addRow("Receber avisos de término de contratos:", avisos_);
    fg->addRow(contrato_);

    auto* coresesons = new QGroupBox("Cores e sons", this);
    auto* fc = new QGridLayout(coresesons);
    fc->addWidget(som_, 0, 0);
    fc->addWidget(negrito_, 1, 0);
    fc->addWidget(cornalista_, 2, 0);
    fc->addWidget(cores_, 0, 1, 3, 1, Qt::AlignCenter);
    fc->setColumnStretch(0, 1);

    auto* visual = new QGroupBox("Visualização ligas", this);
    auto* fv = new QVBoxLayout(visual);
    auto* pede = new QLabel("Marque as ligas em que os jogos serão mostrados mesmo que não tenham times humanos:", this);
    pede->setWordWrap(true);
    auto* obs = new QLabel("Obs.: as ligas desmarcadas acontecerão normalmente, mas apenas os resultados e "
                           "estatísticas serão mostrados no final dos jogos. Ligas com times humanos são sempre "
                           "visualizadas.",
                           this);
    obs->setWordWrap(true);
    obs->setStyleSheet("font-size: 11px;");
    fv->addWidget(pede);
    fv->addWidget(ligas_, 1);
    fv->addWidget(obs);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(gerais);
    esquerda->addWidget(coresesons);
    esquerda->addStretch();
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda, 3);
    corpo->addWidget(visual, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(fechar_);
    auto* l = new QVBoxLayout(this);
    l->addLayout(corpo, 1);
    l->addLayout(botoes);
    setStyleSheet("#opcoes QGroupBox { font-weight: bold; background-color: rgba(255,255,255,215);"
                  " border: 1px solid #8a8a8a; border-radius: 6px; margin-top: 12px; padding-top: 8px; }"
                  "#opcoes QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 1px 6px; color: black;"
                  " background-color: rgba(255,255,255,235); border: 1px solid #8a8a8a; border-radius: 4px; }"
                  "#opcoes QGroupBox > QLabel, #opcoes QGroupBox > QCheckBox { font-weight: normal; }");
    resize(900, 560);
}

void TelaOpcoes::atualizaFiguraCores() {
    // A 150x30 picture with one 30-pixel block per position. The 149x29 frame keeps the one-pixel
    // pen inside the picture.
    QPixmap p(150, 30);
    p.fill(Qt::white);
    QPainter g(&p);
    for (int i = 0; i < 5; ++i) g.fillRect(i * 30, 0, 30, 30, corqtlista(carreira().estado.cor[i]));
    g.setPen(QColor(60, 60, 60));
    g.drawRect(0, 0, 149, 29);
    g.end();
    cores_->setIcon(QIcon(p));
}

void TelaOpcoes::fechar() {
    // Saves only when a save mode other than "Não salvar" is chosen, the career has no name yet,
    // and a save function is set.
    if (salvar_->currentIndex() != 0 && carreira().estado.nomejogo.vazio() && salvarjogo_) salvarjogo_();
    // Set before closing so that done and closeEvent stop sending the close back here.
    // QDialog::done is called directly, which skips this class's override.
    fechando_ = true;
    QDialog::done(QDialog::Accepted);
}

void TelaOpcoes::done(int r) {
    // Escape rejects: it does what "Fechar" does.
    if (!fechando_) {
        fechar();
        return;
    }
    QDialog::done(r);
}

void TelaOpcoes::closeEvent(QCloseEvent* e) {
    if (fechando_) {
        QDialog::closeEvent(e);
        return;
    }
    // Until fechar has run, any other attempt to close the window is refused.
    e->ignore();
}

void TelaOpcoes::paintEvent(QPaintEvent* e) {
    if (!fundo_.isNull()) {
        QPainter p(this);
        // Tiles the background before the base class paints, so the dialog's own drawing lands on
        // top of it.
        p.drawTiledPixmap(rect(), fundo_);
    }
    QDialog::paintEvent(e);
}

}  // namespace q12::ui
