/*
 * Builds the title window with a background picture, the game name and three menu buttons, and
 * provides the start-up helpers run before it: seeding and sound set-up, Qt's Portuguese
 * translation, and command-line parsing with its usage text. New Game and Load Game hand control
 * to other screens and hide the title once they finish. The editor button opens the team editor
 * with the title as its parent. paintEvent draws the picture when it loaded and a green gradient
 * otherwise.
 */
#include "ui/tela_titulo.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <QPainter>
#include <QVBoxLayout>

#include "data/aleatorio.h"
#include "data/estado.h"
#include "ui/controlador.h"
#include "ui/sons.h"
#include "ui/tela_carregar.h"
#include "ui/tela_editor.h"
#include "ui/tela_novojogo.h"

namespace q12::ui {

namespace {
// Gives the three menu buttons one shared look: a minimum size, a hand cursor, and hover and
// disabled styles, so a disabled entry still reads on the picture.
QPushButton* botaomenu(const QString& texto, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setMinimumSize(260, 52);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        "QPushButton { font-size: 20px; font-weight: bold; color: white;"
        " background-color: rgba(10, 60, 20, 210); border: 2px solid rgba(255,255,255,160);"
        " border-radius: 10px; padding: 8px 24px; }"
        "QPushButton:hover { background-color: rgba(30, 110, 40, 230); }"
        "QPushButton:disabled { color: rgba(255,255,255,110); background-color: rgba(40,40,40,170);"
        " border-color: rgba(255,255,255,60); }");
    return b;
}
}  // namespace

void preparainicio() {
    semeiarelogio();
    carreira().estado.seried = 0;
    registrasons();
    // Host cities are a constant table; referee names and inbox texts are
    // filled by their own features.
    (void)cidadessede();
}

bool traduzqt() {
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    // One translator for the whole run, owned by the application.
    static QTranslator* tradutor = nullptr;
    // Repeat calls return true without loading the translation again.
    if (tradutor) return true;
    auto* t = new QTranslator(app);
    // If loading fails, the translator is deleted and the static stays null, so a later call tries
    // again.
    if (!t->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    tradutor = t;
    return true;
}

ArgumentosJogo leargumentos(int argc, const char* const* argv) {
    ArgumentosJogo a;
    for (int i = 1; i < argc; ++i) {
        // A null argv entry is read as an empty string and matches no option.
        const std::string s = argv[i] ? argv[i] : "";
        // "--pasta" takes the next argument as the folder. When it is the last argument it has no
        // value and is skipped.
        if (s == "--help" || s == "-h") a.ajuda = true;
        else if (s == "--pasta" && i + 1 < argc) a.pasta = argv[++i];
        // Anything else is left to Qt (-platform, -style...).
    }
    return a;
}

const char* textoajuda() {
    return "Uso: quadrela [opções]\n"
           "Quadrela 2012: jogo de administração de clubes de futebol.\n"
           "\n"
           "Opções:\n"
           "  --pasta PASTA   uma pasta para tudo: o mundo (teams/, img/, sons/), sav/ e quadrela.ini\n"
           "  --version       mostra a versão e sai\n"
           "  -h, --help      mostra esta ajuda e sai\n"
           "\n"
           "Sem --pasta: uma pasta do jogo ao lado do programa, se gravável, serve para tudo;\n"
           "instalado, o mundo vem de ../share/quadrela (relativo ao programa) e os jogos\n"
           "salvos e as opções ficam na pasta de dados do usuário.\n";
}

TelaTitulo::TelaTitulo(QWidget* pai) : QWidget(pai) {
    setWindowTitle("Quadrela 2012");
    setFixedSize(1024, 768);
    // The background loads only when the file exists. Otherwise fundo_ stays null, temFundo()
    // reports false, and paintEvent uses the gradient.
    const QString caminho = QString::fromStdString(caminhojogo("img/f01.jpg"));
    if (QFile::exists(caminho)) fundo_.load(caminho);

    auto* titulo = new QLabel("Quadrela 2012", this);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet("font-size: 56px; font-weight: bold; color: white;"
                          " background-color: rgba(0,0,0,90); border-radius: 14px; padding: 10px 30px;");

    novo_ = botaomenu("Novo Jogo", this);
    carregar_ = botaomenu("Carregar Jogo", this);
    editor_ = botaomenu("Editor Equipes", this);

    carregando_ = new QLabel("carregando...", this);
    carregando_->setAlignment(Qt::AlignCenter);
    carregando_->setStyleSheet("font-size: 16px; color: white; background-color: rgba(0,0,0,120); padding: 4px 12px;");
    // The loading label stays hidden except while novoJogo runs.
    carregando_->hide();

    auto* col = new QVBoxLayout(this);
    col->addStretch(2);
    col->addWidget(titulo, 0, Qt::AlignHCenter);
    col->addSpacing(50);
    col->addWidget(novo_, 0, Qt::AlignHCenter);
    col->addSpacing(12);
    col->addWidget(carregar_, 0, Qt::AlignHCenter);
    col->addSpacing(12);
    col->addWidget(editor_, 0, Qt::AlignHCenter);
    col->addSpacing(20);
    col->addWidget(carregando_, 0, Qt::AlignHCenter);
    col->addStretch(3);

    connect(novo_, &QPushButton::clicked, this, &TelaTitulo::novoJogo);
    connect(editor_, &QPushButton::clicked, this, [this] { abreeditor(this); });
    connect(carregar_, &QPushButton::clicked, this, &TelaTitulo::carregarJogo);
}

void TelaTitulo::carregarJogo() {
    auto* t = new TelaCarregar(this);
    // The loader deletes itself when closed. open() shows it as a modal dialog over the title
    // without blocking this slot.
    t->setAttribute(Qt::WA_DeleteOnClose);
    // The loaded career replaces everything: the title goes, its hub comes.
    connect(t, &TelaCarregar::carregado, this, [this] {
        hide();
        Controlador::instancia().abreHub();
    });
    t->open();
}

void TelaTitulo::novoJogo() {
    carregando_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // processEvents lets the loading label and the wait cursor paint before abrenovojogo runs
    // inside this same call. The cursor is restored and the title hidden only after that call
    // returns.
    QApplication::processEvents();
    abrenovojogo(this);
    QApplication::restoreOverrideCursor();
    carregando_->hide();
    hide();
}

void TelaTitulo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!fundo_.isNull()) {
        // The picture is stretched over the whole window, which is fixed at 1024x768.
        p.drawPixmap(rect(), fundo_);
        return;
    }
    // Without the picture: a pitch-green gradient, never a blank window.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(20, 90, 40));
    g.setColorAt(1, QColor(5, 40, 15));
    p.fillRect(rect(), g);
}

}  // namespace q12::ui
