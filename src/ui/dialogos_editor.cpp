/*
 * Builds the team editor's forms for clubs, players, national teams and transfers, the picture
 * chooser they open, and the small helpers they share. Each form fills its widgets from the
 * editor's stored record when editing (an index of 0 or more) or from defaults when adding (index
 * -1). On confirm, aplica() gathers every widget into one record and hands it to the editor core's
 * add or edit call. A failed Resposta shows its error through avisoeditor and keeps the form open;
 * success accepts it. Colours cross between records and Qt through corqt/cordoqt, and keyboard and
 * click handling comes from event filters parented to the widget they watch.
 */
#include "ui/dialogos_editor.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

#include "data/enums.h"
#include "data/estado.h"
#include "ui/tela_novojogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

// Default warning sink, a modal box. Because it is a std::function variable, replacing it
// redirects every warning raised in this file.
std::function<void(QWidget*, const QString&)> avisoeditor = [](QWidget* w, const QString& m) {
    QMessageBox::warning(w, "Editor de times", m);
};
// No is the default button, so only an explicit Yes makes this return true.
std::function<bool(QWidget*, const QString&)> perguntaeditor = [](QWidget* w, const QString& m) {
    return QMessageBox::question(w, "Editor de times", m, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
};

// Reads the 0x00BBGGRR layout from the low byte up and ignores the top byte. For example,
// 0x0000FF80 gives red 0x80, green 0xFF and blue 0.
QColor corqt(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// Inverse of corqt. Alpha is dropped, so the top byte is always 0: red 0x80, green 0xFF, blue 0
// gives 0x0000FF80.
int32_t cordoqt(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

namespace {

// "M" goes to the first "Ma..." country, any other letter to the first country
// with that initial.
class TeclaPais : public QObject {
public:
    using QObject::QObject;
    // Keys other than a single letter pass through (false), so arrows, Enter and Escape keep the
    // combo's normal behaviour. A letter is always consumed, even when nothing matches, so the
    // combo's own keyboard search never sees letters.
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        const QString t = k->text();
        if (t.size() != 1 || !t[0].isLetter()) return false;
        auto* c = static_cast<QComboBox*>(o);
        // "m" and "M" both become "Ma"; other letters are upper-cased. The comparison is
        // case-insensitive anyway, and the first matching row in list order wins.
        const QString prefixo = t.toUpper() == "M" ? QString("Ma") : t.toUpper();
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).startsWith(prefixo, Qt::CaseInsensitive)) {
                c->setCurrentIndex(i);
                return true;
            }
        return true;
    }
};

// The hex name becomes both the text and the background. The text is black over light colours
// (lightness above 128) and white over dark ones, so it stays readable.
void mostracor(QPushButton* b, int32_t cor) {
    const QColor c = corqt(cor);
    b->setText(c.name().toUpper());
    b->setStyleSheet(QString("background-color: %1; color: %2;").arg(c.name(), c.lightness() > 128 ? "black" : "white"));
}

// A 96x96 framed placeholder that shows its text until mostrafigura puts a picture in it. Clicks
// are wired separately with aoclicar.
QLabel* figura(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setFixedSize(96, 96);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setCursor(Qt::PointingHandCursor);
    l->setWordWrap(true);
    return l;
}

// An empty path or a file that fails to load leaves the label unchanged, keeping its text or
// previous picture. A loaded picture is scaled to fit 92x92 inside the 96-pixel frame, keeping its
// aspect ratio.
void mostrafigura(QLabel* l, const std::string& caminho) {
    QPixmap p;
    if (!caminho.empty()) p.load(QString::fromStdString(caminho));
    if (p.isNull()) return;
    l->setPixmap(p.scaled(92, 92, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Clicks on a label.
class Clique : public QObject {
public:
    // The filter is parented to the watched widget, so it is deleted along with it.
    Clique(QObject* pai, std::function<void()> f) : QObject(pai), f_(std::move(f)) {}
    // Runs f_ on every mouse button release and consumes the event, whichever button it was.
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::MouseButtonRelease) return false;
        f_();
        return true;
    }

private:
    std::function<void()> f_;
};

// QLabel has no clicked signal, so an event filter supplies one.
void aoclicar(QWidget* w, std::function<void()> f) { w->installEventFilter(new Clique(w, std::move(f))); }

// Cancelar is wired to reject here, but the caller connects OK itself. OK becomes the default
// button, so Enter triggers it. The returned layout must be added to a parent layout, which then
// owns it.
QHBoxLayout* botoes(QDialog* d, QPushButton* ok) {
    auto* cancelar = new QPushButton("Cancelar", d);
    QObject::connect(cancelar, &QPushButton::clicked, d, &QDialog::reject);
    auto* linha = new QHBoxLayout;
    linha->addStretch(1);
    linha->addWidget(ok);
    linha->addWidget(cancelar);
    ok->setDefault(true);
    return linha;
}

}  // namespace

// Each item's data is its country index, and rows are added in index order. That is why other code
// can read currentData() or call setCurrentIndex(pais) interchangeably.
QComboBox* listapaises(QWidget* pai) {
    auto* c = new QComboBox(pai);
    c->setIconSize(QSize(24, 16));
    for (int p = 0; p < kNumSelecoes; ++p) c->addItem(bandeira(p), qsutf8(nomepais(p)), p);
    c->installEventFilter(new TeclaPais(c));
    return c;
}

// Draws a 28x18 rounded badge on a transparent background, with the state's name in white bold
// 11-pixel text.
QPixmap figuraestado(int estado) {
    QPixmap p(28, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // A steady colour per state, so the badges tell apart at a glance.
    const QColor cor = QColor::fromHsv((estado * 47) % 360, 150, 170);
    g.setBrush(cor);
    g.setPen(cor.darker(140));
    g.drawRoundedRect(QRectF(0.5, 0.5, 27, 17), 4, 4);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(11);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 28, 18), Qt::AlignCenter, qsutf8(nomeestado(estado)));
    return p;
}

// ---------------------------------------------------------------- pictures

DialogoFiguras::DialogoFiguras(bool selecoes, QWidget* pai) : QDialog(pai) {
    setWindowTitle("Selecione o arquivo");
    lista_ = new QListWidget(this);
    // The names are later appended to the folder path, so they must be file names relative to that
    // folder.
    for (const std::string& n : listafiguras(selecoes)) lista_->addItem(QString::fromStdString(n));
    previa_ = new QLabel(this);
    previa_->setFixedSize(160, 160);
    previa_->setAlignment(Qt::AlignCenter);
    previa_->setFrameShape(QFrame::StyledPanel);
    const QString pasta = QString::fromStdString(caminhojogo(selecoes ? "teams/selecoes/" : "teams/escudos/"));
    // An unreadable file clears the preview, and that cleared state is what figuraValida reports.
    connect(lista_, &QListWidget::currentTextChanged, this, [this, pasta](const QString& n) {
        QPixmap p(pasta + n);
        previa_->setPixmap(p.isNull() ? QPixmap() : p.scaled(156, 156, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
    auto* ok = new QPushButton("OK", this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(lista_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* col = new QVBoxLayout;
    col->addWidget(new QLabel("Prévia", this));
    col->addWidget(previa_);
    col->addStretch(1);
    auto* linha = new QHBoxLayout;
    linha->addWidget(lista_, 1);
    linha->addLayout(col);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(linha);
    tudo->addLayout(botoes(this, ok));
    resize(460, 380);
}

// completeBaseName strips only the last extension, so "a.b.png" gives "a.b". The result is empty
// when nothing is selected, and callers treat that as a cancel.
QString DialogoFiguras::escolhido() const {
    auto* item = lista_->currentItem();
    return item ? QFileInfo(item->text()).completeBaseName() : QString();
}

// ---------------------------------------------------------------- club

DialogoClube::DialogoClube(Editor& e, int clube, QWidget* pai) : QDialog(pai), e_(e), clube_(clube) {
    // A clube of -1 means the form adds a new club.
    const bool novo = clube < 0;
    setWindowTitle(novo ? "Adicionar Equipe" : "Editar Equipe");
    auto texto = [this](int maximo) {
        auto* l = new QLineEdit(this);
        l->setMaxLength(maximo);
        return l;
    };
    completo_ = texto(25);
    abreviado_ = texto(25);
    tecnico_ = texto(25);
    estadio_ = texto(30);
    pais_ = listapaises(this);
    estado_ = new QComboBox(this);
    for (int s = 0; s < kNumEstados; ++s) estado_->addItem(QIcon(figuraestado(s)), qsutf8(nomeestado(s)), s);
    rotuloEstado_ = new QLabel("Estado:", this);
    nivel_ = new QSpinBox(this);
    nivel_->setRange(0, kMaxNivelClube);
    nivel_->setValue(kNivelNovoClube);
    reputacao_ = new QComboBox(this);
    // Six reputation rows, 0 to 5, matching the clamp applied when editing.
    for (int r = 0; r < 6; ++r) reputacao_->addItem(qsutf8(textoreputacao(r)), r);
    fundo_ = new QPushButton(this);
    texto_ = new QPushButton(this);
    escudo_ = figura(this, "Clique para selecionar");
    ok_ = new QPushButton(novo ? "Adicionar" : "Ok", this);

    auto* f = new QFormLayout;
    f->addRow("Nome Completo:", completo_);
    f->addRow("Nome Abreviado:", abreviado_);
    f->addRow("Técnico:", tecnico_);
    f->addRow("Estadio:", estadio_);
    // The file name is asked only for a new club. In edit mode arquivo_ stays nullptr, which
    // aplica checks.
    if (novo) {
        arquivo_ = texto(kTamanhoNomeArquivo);
        f->addRow("Nome do arquivo:", arquivo_);
    }
    f->addRow("País:", pais_);
    f->addRow(rotuloEstado_, estado_);
    f->addRow("Nível inicial:", nivel_);
    f->addRow("Reputação:", reputacao_);
    f->addRow("Cor de fundo:", fundo_);
    f->addRow("Cor de texto:", texto_);
    auto* linha = new QHBoxLayout;
    linha->addLayout(f, 1);
    linha->addWidget(escudo_, 0, Qt::AlignTop);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(linha);
    tudo->addLayout(botoes(this, ok_));

    // The state picker and its label are visible only when the selected country is kBrasil.
    auto mudapais = [this] {
        const bool br = pais_->currentData().toInt() == kBrasil;
        estado_->setVisible(br);
        rotuloEstado_->setVisible(br);
    };
    connect(pais_, &QComboBox::currentIndexChanged, this, mudapais);
    connect(fundo_, &QPushButton::clicked, this, [this] { escolheCor(true); });
    connect(texto_, &QPushButton::clicked, this, [this] { escolheCor(false); });
    aoclicar(escudo_, [this] { escolheEscudo(); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (aplica()) accept();
    });

    if (novo) {
        // Relies on rows being in country-index order. If the index does not change, the signal
        // does not fire, which is why mudapais is also called below.
        pais_->setCurrentIndex(kBrasil);
    } else {
        // The current values; empty boxes on "Ok" keep them.
        const DadosClube d = ledadosclube(e_, clube_);
        completo_->setText(qs1252(d.nomecompleto));
        abreviado_->setText(qs1252(d.nome));
        tecnico_->setText(qs1252(d.tecnico));
        estadio_->setText(qs1252(d.estadio));
        // Clamping makes an out-of-range stored value select the nearest valid row instead of
        // none.
        pais_->setCurrentIndex(std::clamp(d.pais, 0, kNumSelecoes - 1));
        estado_->setCurrentIndex(std::clamp(d.estado, 0, kNumEstados - 1));
        nivel_->setValue(d.nivel);
        reputacao_->setCurrentIndex(std::clamp(d.reputacao, 0, 5));
        corfundo_ = d.corfundo;
        cortexto_ = d.cortexto;
        mostrafigura(escudo_, figuraescudo(d.escudo));
    }
    // Sets the initial visibility, since the country signal may not have fired.
    mudapais();
    // Paints both buttons with the loaded colours, or with the defaults of a white background and
    // black text.
    poeCores(corfundo_, cortexto_);
}

// Stores both colours and repaints both buttons together, so the stored values and the displayed
// ones never diverge.
void DialogoClube::poeCores(int32_t fundo, int32_t texto) {
    corfundo_ = fundo;
    cortexto_ = texto;
    mostracor(fundo_, fundo);
    mostracor(texto_, texto);
}

void DialogoClube::escolheCor(bool fundo) {
    // QColorDialog returns an invalid colour on cancel, which keeps the stored one.
    const QColor c = QColorDialog::getColor(corqt(fundo ? corfundo_ : cortexto_), this);
    if (!c.isValid()) return;
    if (fundo) poeCores(cordoqt(c), cortexto_);
    else poeCores(corfundo_, cordoqt(c));
}

void DialogoClube::escolheEscudo() {
    // false opens the club crest folder. Cancelling or accepting with nothing selected leaves the
    // current crest.
    DialogoFiguras d(false, this);
    if (d.exec() != QDialog::Accepted || d.escolhido().isEmpty()) return;
    nomeEscudo_ = d.escolhido();
    escudo_->setText(nomeEscudo_);
    mostrafigura(escudo_, figuraescudo(para1252(nomeEscudo_)));
}

// Text fields go through para1252 before storage. Validation belongs to adicionaclube/editaclube,
// whose error text arrives as UTF-8. The return value lets callers accept only on success.
bool DialogoClube::aplica() {
    DadosClube d;
    d.nomecompleto = para1252(completo_->text());
    d.nome = para1252(abreviado_->text());
    d.tecnico = para1252(tecnico_->text());
    d.estadio = para1252(estadio_->text());
    if (arquivo_) d.arquivo = arquivo_->text().toStdString();
    d.escudo = para1252(nomeEscudo_);
    d.pais = pais_->currentData().toInt();
    d.estado = estado_->currentData().toInt();
    d.nivel = nivel_->value();
    d.reputacao = reputacao_->currentData().toInt();
    d.corfundo = corfundo_;
    d.cortexto = cortexto_;
    const Resposta r = clube_ < 0 ? adicionaclube(e_, d) : editaclube(e_, clube_, d);
    if (!r.ok) avisoeditor(this, qsutf8(r.erro));
    return r.ok;
}

// ---------------------------------------------------------------- player

DialogoJogador::DialogoJogador(Editor& e, Alvo alvo, int vaga, QWidget* pai)
    : QDialog(pai), e_(e), alvo_(alvo), vaga_(vaga) {
    // A vaga of -1 means the form adds a new player.
    const bool novo = vaga < 0;
    setWindowTitle(novo ? "Adicionar jogador" : "Editar jogador");
    nome_ = new QLineEdit(this);
    nome_->setMaxLength(35);
    posicao_ = new QComboBox(this);
    for (int p = 0; p < kNumPosicoes; ++p) posicao_->addItem(qsutf8(textoposicao(p)), p);
    pais_ = listapaises(this);
    idade_ = new QSpinBox(this);
    idade_->setRange(kIdadeMinima, kIdadeMaxima);
    idade_->setValue(25);
    estrela_ = new QCheckBox("Estrela", this);
    lado_ = new QComboBox(this);
    lado_->addItem("Direito", kDireito);
    lado_->addItem("Esquerdo", kEsquerdo);
    caract1_ = new QComboBox(this);
    caract2_ = new QComboBox(this);
    ok_ = new QPushButton(novo ? "Adicionar" : "OK", this);

    auto* f = new QFormLayout;
    f->addRow("Nome:", nome_);
    f->addRow("Posição:", posicao_);
    auto* rotuloPais = new QLabel("País:", this);
    f->addRow(rotuloPais, pais_);
    f->addRow("Idade:", idade_);
    f->addRow("", estrela_);
    f->addRow("Lado:", lado_);
    f->addRow("Caract. 1:", caract1_);
    f->addRow("Caract. 2:", caract2_);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(f);
    tudo->addLayout(botoes(this, ok_));
    // A national team's players take its country.
    rotuloPais->setVisible(!alvo.selecao);
    pais_->setVisible(!alvo.selecao);

    // Changing position refills both characteristic lists and resets them to their first row.
    connect(posicao_, &QComboBox::currentIndexChanged, this, [this] { encheCaracts(); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (aplica()) accept();
    });

    if (novo) {
        // A new player starts with the country the editor last used, clamped into the list's
        // range.
        pais_->setCurrentIndex(std::clamp(e.ultimopais, 0, kNumSelecoes - 1));
        encheCaracts();
    } else {
        const JogadorEditor j = lejogador(e, alvo, vaga);
        nome_->setText(qs1252(j.nome));
        // Order matters: the position is set and the lists refilled first, so the characteristic
        // combos hold this position's entries before findData looks up the stored ones. The
        // explicit call covers a position whose index did not change.
        posicao_->setCurrentIndex(std::clamp(j.posicao, 0, kNumPosicoes - 1));
        encheCaracts();
        pais_->setCurrentIndex(std::clamp(j.pais, 0, kNumSelecoes - 1));
        idade_->setValue(j.idade);
        estrela_->setChecked(j.estrela != 0);
        // Any side other than kEsquerdo shows as Direito.
        lado_->setCurrentIndex(j.lado == kEsquerdo ? 1 : 0);
        // A stored characteristic missing from the list makes findData return -1, which max turns
        // into the first row.
        caract1_->setCurrentIndex(std::max(0, caract1_->findData(j.caract1)));
        caract2_->setCurrentIndex(std::max(0, caract2_->findData(j.caract2)));
    }
}

// Ids run from primeiracaract to ultimacaract inclusive and are stored as item data. The labels
// match the keyboard shortcuts: for ids 10 to 13, the first list reads F1 to F4 and the second 0
// to 3, both holding ids 10 to 13.
void DialogoJogador::encheCaracts() {
    const int p = posicao_->currentData().toInt();
    caract1_->clear();
    caract2_->clear();
    for (int c = primeiracaract(p), i = 0; c <= ultimacaract(p); ++c, ++i) {
        caract1_->addItem(QString("F%1 - %2").arg(i + 1).arg(qsutf8(textocaract(c))), c);
        caract2_->addItem(QString("%1 - %2").arg(i).arg(qsutf8(textocaract(c))), c);
    }
    caract1_->setCurrentIndex(0);
    caract2_->setCurrentIndex(0);
}

void DialogoJogador::keyPressEvent(QKeyEvent* ev) {
    const int k = ev->key();
    // F1 to F10 select rows 0 to 9 of the first list; for example, F3 selects row 2, labelled
    // "F3". A key beyond the list's length is swallowed without effect.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F10) {
        const int i = k - Qt::Key_F1;
        if (i < caract1_->count()) caract1_->setCurrentIndex(i);
        return;
    }
    // Digits choose the second characteristic, unless the name is being typed.
    if (k >= Qt::Key_0 && k <= Qt::Key_9 && !nome_->hasFocus()) {
        const int i = k - Qt::Key_0;
        if (i < caract2_->count()) caract2_->setCurrentIndex(i);
        return;
    }
    // Enter applies directly, so a failed apply keeps the dialog open. Other keys, Escape
    // included, fall through to QDialog.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (aplica()) accept();
        return;
    }
    QDialog::keyPressEvent(ev);
}

bool DialogoJogador::aplica() {
    JogadorEditor j;
    j.nome = para1252(nome_->text());
    j.posicao = posicao_->currentData().toInt();
    // The country is read even when its combo is hidden for a national team.
    j.pais = pais_->currentData().toInt();
    j.idade = idade_->value();
    j.estrela = estrela_->isChecked() ? 1 : 0;
    j.lado = lado_->currentData().toInt();
    j.caract1 = caract1_->currentData().toInt();
    j.caract2 = caract2_->currentData().toInt();
    const Resposta r = vaga_ < 0 ? adicionajogador(e_, alvo_, j) : editajogador(e_, alvo_, vaga_, j);
    if (!r.ok) avisoeditor(this, qsutf8(r.erro));
    return r.ok;
}

// ---------------------------------------------------------------- national team

DialogoSelecao::DialogoSelecao(Editor& e, int pais, QWidget* pai) : QDialog(pai), e_(e), paisfixo_(pais) {
    // A pais of -1 means the form adds a new national team.
    const bool novo = pais < 0;
    setWindowTitle(novo ? "Adicionar Seleção" : "Editar Seleção");
    pais_ = listapaises(this);
    nivel_ = new QSpinBox(this);
    nivel_->setRange(1, kMaxNivelClube);
    nivel_->setValue(kNivelNovaSelecao);
    tecnico_ = new QLineEdit(this);
    tecnico_->setMaxLength(30);
    fundo_ = new QPushButton(this);
    texto_ = new QPushButton(this);
    simbolo_ = figura(this, "Clique para selecionar");
    ok_ = new QPushButton(novo ? "Adicionar" : "Ok", this);
    auto* f = new QFormLayout;
    f->addRow("Pais:", pais_);
    f->addRow("Nível:", nivel_);
    f->addRow("Técnico:", tecnico_);
    f->addRow("Cor de fundo:", fundo_);
    f->addRow("Cor de texto:", texto_);
    f->addRow("Símbolo (opcional):", simbolo_);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(f);
    tudo->addLayout(botoes(this, ok_));
    connect(fundo_, &QPushButton::clicked, this, [this] { escolheCor(true); });
    connect(texto_, &QPushButton::clicked, this, [this] { escolheCor(false); });
    aoclicar(simbolo_, [this] { escolheSimbolo(); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (aplica()) accept();
    });
    if (!novo) {
        const DadosSelecao d = ledadosselecao(e, pais);
        // Relies on rows being in country-index order. The country cannot change while editing.
        pais_->setCurrentIndex(pais);
        pais_->setEnabled(false);
        nivel_->setValue(std::clamp(d.nivel, 1, kMaxNivelClube));
        tecnico_->setText(qs1252(d.tecnico));
        corfundo_ = d.corfundo;
        cortexto_ = d.cortexto;
        mostrafigura(simbolo_, figurasimbolo(d.simbolo));
    }
    mostracor(fundo_, corfundo_);
    mostracor(texto_, cortexto_);
}

// Same flow as the club form, but it updates only the chosen colour and its button.
void DialogoSelecao::escolheCor(bool fundo) {
    const QColor c = QColorDialog::getColor(corqt(fundo ? corfundo_ : cortexto_), this);
    if (!c.isValid()) return;
    (fundo ? corfundo_ : cortexto_) = cordoqt(c);
    mostracor(fundo ? fundo_ : texto_, cordoqt(c));
}

void DialogoSelecao::escolheSimbolo() {
    // true opens the national-team folder.
    DialogoFiguras d(true, this);
    if (d.exec() != QDialog::Accepted || d.escolhido().isEmpty()) return;
    nomeSimbolo_ = d.escolhido();
    simbolo_->setText(nomeSimbolo_);
    mostrafigura(simbolo_, figurasimbolo(para1252(nomeSimbolo_)));
    // In edit mode the symbol is written at once.
    if (paisfixo_ >= 0) {
        // In add mode the symbol waits for aplica, through d.simbolo.
        const Resposta r = poesimbolo(e_, paisfixo_, para1252(nomeSimbolo_));
        if (!r.ok) avisoeditor(this, qsutf8(r.erro));
    }
}

bool DialogoSelecao::aplica() {
    DadosSelecao d;
    d.pais = pais_->currentData().toInt();
    d.nivel = nivel_->value();
    d.tecnico = para1252(tecnico_->text());
    d.simbolo = para1252(nomeSimbolo_);
    d.corfundo = corfundo_;
    d.cortexto = cortexto_;
    const Resposta r = paisfixo_ < 0 ? adicionaselecao(e_, d) : editaselecao(e_, paisfixo_, d);
    if (!r.ok) avisoeditor(this, qsutf8(r.erro));
    return r.ok;
}

// ---------------------------------------------------------------- transfer

DialogoTransferir::DialogoTransferir(Editor& e, int clube, int vaga, QWidget* pai)
    : QDialog(pai), e_(e), clube_(clube), vaga_(vaga) {
    setWindowTitle("Transferir Jogador");
    // Alvo {false, clube} reads the player from the club, not from a national team.
    auto* rotulo = new QLabel(qs1252(lejogador(e, {false, clube}, vaga).nome) + " para", this);
    lista_ = new QListWidget(this);
    // The list is sorted by name and skips the origin club. Each item carries its club index in
    // UserRole, because after the skip and the sort the rows no longer match indexes.
    auto l = listaclubes(e);
    ordenaclubes(e, l, ColunaClubes::nome);
    for (int i : l) {
        if (i == clube) continue;
        auto* item = new QListWidgetItem(qs(e.clubes[static_cast<size_t>(i)].dados.cab.nome), lista_);
        item->setData(Qt::UserRole, i);
    }
    ok_ = new QPushButton("Transferir", this);
    ok_->setEnabled(false);
    // A club whose listed players already reach kMaxListados can be highlighted but not chosen.
    connect(lista_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        ok_->setEnabled(item && static_cast<int>(jogadoreslistados(e_, {false, item->data(Qt::UserRole).toInt()}).size()) <
                                    kMaxListados);
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (aplica()) accept();
    });
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(rotulo);
    tudo->addWidget(lista_);
    tudo->addLayout(botoes(this, ok_));
    resize(360, 480);
}

bool DialogoTransferir::aplica() {
    auto* item = lista_->currentItem();
    // With no destination selected, returns false without showing any message.
    if (!item) return false;
    const Resposta r = transfere(e_, clube_, vaga_, item->data(Qt::UserRole).toInt());
    if (!r.ok) avisoeditor(this, qsutf8(r.erro));
    return r.ok;
}

}  // namespace q12::ui
