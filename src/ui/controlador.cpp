#include "ui/controlador.h"

#include <utility>

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "competitions/estaduais.h"
#include "competitions/selecoes.h"
#include "data/ajudantes.h"
#include "data/elencos.h"
#include "data/estado.h"
#include "career/ciclo.h"
#include "career/diadejogo.h"
#include "match/escalacao.h"
#include "saves/salvos.h"
#include "ui/dialogo_decisoes_qt.h"
#include "ui/dialogo_leilao.h"
#include "ui/tela_campeoesestaduais.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_escalacao.h"
#include "ui/tela_fimtemporada.h"
#include "ui/tela_hub.h"
#include "ui/tela_hubselecoes.h"
#include "ui/tela_resultados.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// Hubs, results and the board refuse Alt+F4; the controller closes them.
// A screen on its way out takes no more keys or clicks: events already
// queued for it (a bouncing Enter) must not act twice.
void fecha(QWidget* w) {
    if (!w) return;
    if (auto* h = qobject_cast<TelaHub*>(w)) h->liberaFechamento();
    if (auto* r = qobject_cast<TelaResultados*>(w)) r->liberaFechamento();
    w->setEnabled(false);
    w->hide();
    w->deleteLater();
}

// A screen that must be unique is asked for again: the open one comes forward.
void traz(QWidget* w) {
    if (!w) return;
    w->show();
    w->raise();
    w->activateWindow();
}

// Until the options file is read into the career, a game folder without one
// plays with the match-day defaults: the clock speeds, the half-time screen
// and the sounds on.
void opcoespadrao() {
    if (QFile::exists(QString::fromStdString(caminhousuario("quadrela.ini")))) return;
    estado_& e = carreira().estado;
    if (e.opvelocidade <= 0) e.opvelocidade = kVelocidadeHumano;
    if (e.opnhvelocidade <= 0) e.opnhvelocidade = kVelocidadeSemHumano;
    e.opintervalo = 1;
    e.opsom = 1;
}
}  // namespace

Controlador& Controlador::instancia() {
    static Controlador* c = [] {
        auto* k = new Controlador;
        // Human decisions inside the rules become dialogs from now on.
        static DecisoesQt decisoesqt;
        poedecisoes(&decisoesqt);
        poeganchosalvar(salvajogo);
        return k;
    }();
    return *c;
}

void Controlador::troca(QWidget* nova) {
    QWidget* velha = atual_;
    atual_ = nova;
    nova->setAttribute(Qt::WA_DeleteOnClose);
    nova->show();
    nova->raise();
    nova->activateWindow();
    if (velha && velha != nova) fecha(velha);
    emit telaAberta(nova);
}

void Controlador::inicia(PrimeiraTela primeira) {
    opcoespadrao();
    if (primeira == PrimeiraTela::jogardia)
        abreDiaJogo();
    else
        abreHub();
}

namespace {
// The national teams coached by humans that play today, in invitation order.
std::vector<int> selecoeshumanasdodia() {
    std::vector<int> v;
    const int tipo = carreira().estado.tipodia;
    if (!torneioselecoes(tipo)) return v;
    const convitesselecoes_ cv = convites();
    for (int i = 0; i < std::clamp(cv.nhumanas, 0, 6); ++i)
        if (clubejoganodia(cv.humanas[i], tipo)) v.push_back(cv.humanas[i]);
    return v;
}
}  // namespace

void Controlador::abreHub() {
    // A tournament day (a loaded career too) opens the national-team hub.
    if (!diaaberto() && !selecoeshumanasdodia().empty()) {
        abreHubSelecoes(0);
        return;
    }
    mostraTurno(abrehub());
}

void Controlador::abreHubSelecoes(size_t k) {
    if (escalacaoselecao_) {
        QWidget* e = escalacaoselecao_;
        escalacaoselecao_ = nullptr;
        e->hide();
        e->deleteLater();
    }
    const auto v = selecoeshumanasdodia();
    if (k >= v.size()) {
        abreDiaJogo();
        return;
    }
    auto* h = new TelaHubSelecoes(v[k]);
    connect(h, &TelaHubSelecoes::jogar, this, [this, h, k] {
        if (h == atual_) QTimer::singleShot(0, this, [this, k] { abreHubSelecoes(k + 1); });
    });
    connect(h, &TelaHubSelecoes::escalar, this, [this, h, k] {
        if (h != atual_ || escalacaoselecao_) return;
        auto* e = new TelaEscalacao(h->selecao(), carreira().estado.tipodia);
        escalacaoselecao_ = e;
        e->setAttribute(Qt::WA_DeleteOnClose);
        e->setWindowTitle("Quadrela 2012 - Escalar Time");
        e->setFixedSize(1024, 768);
        connect(e, &TelaEscalacao::confirmada, this, [this, e, k](int) {
            if (e == escalacaoselecao_) QTimer::singleShot(0, this, [this, k] { abreHubSelecoes(k + 1); });
        });
        connect(e, &TelaEscalacao::voltar, this, [this, e, h] {
            if (e != escalacaoselecao_) return;
            escalacaoselecao_ = nullptr;
            e->hide();
            e->deleteLater();
            if (h == atual_) traz(h);
        });
        e->show();
        emit telaAberta(e);
    });
    troca(h);
}

void Controlador::mostraTurno(const Turno& t) {
    if (t.recusado) {
        traz(atual_);
        return;
    }
    fechaEscalacao();
    if (t.humano < 0) {
        abreDiaJogo();
        return;
    }
    auto* h = new TelaHub(t, nullptr, atrasolote_);
    hub_ = h;
    connect(h, &TelaHub::escalar, this, [this, h] {
        if (h == hub_) abreEscalacao();
    });
    connect(h, &TelaHub::sedemitir, this, [this, h] {
        if (h != hub_ || escalacao_) return;
        Turno seguinte;
        if (!q12::sedemitir(&seguinte)) return;
        // Out of the menu's own handler: the hub is replaced next.
        QTimer::singleShot(0, this, [this, seguinte] { mostraTurno(seguinte); });
    });
    troca(h);
}

void Controlador::fechaEscalacao() {
    QWidget* e = escalacao_;
    escalacao_ = nullptr;
    if (!e) return;
    e->setEnabled(false);
    e->hide();
    e->deleteLater();
}

void Controlador::abreEscalacao() {
    // One line-up screen at a time, and only from the hub on screen.
    if (escalacao_) {
        traz(escalacao_);
        return;
    }
    if (!hub_ || hub_ != atual_ || !hub_->isEnabled() || diaaberto()) return;
    escalartime();
    const int clube = hub_->turno().clube;
    auto* e = new TelaEscalacao(clube, carreira().estado.tipodia);
    escalacao_ = e;
    e->setAttribute(Qt::WA_DeleteOnClose);
    e->setWindowTitle("Quadrela 2012 - Escalar Time");
    e->setFixedSize(1024, 768);
    confirmado_ = false;
    // A screen that is no longer the open one (its deletion is pending)
    // never acts on the career.
    connect(e, &TelaEscalacao::confirmada, this, [this, e](int) {
        if (e != escalacao_ || confirmado_) return;
        confirmado_ = true;
        // Out of the button's own handler: the screen is deleted next.
        QTimer::singleShot(0, this, &Controlador::confirmaEscalacao);
    });
    // Runs after the screen's own "Jogar >>" handler, which shows its refusal.
    for (QPushButton* b : e->findChildren<QPushButton*>())
        if (b->text() == "Jogar >>")
            connect(b, &QPushButton::clicked, this, [this, e] {
                if (e == escalacao_ && !confirmado_) jogaIncompleto();
            });
    connect(e, &TelaEscalacao::voltar, this, [this, e] {
        if (e != escalacao_) return;
        fechaEscalacao();
        if (hub_) {
            hub_->setEnabled(true);
            traz(hub_);
        }
    });
    e->show();
    // The hub behind takes no keys: its default button must not fire again.
    hub_->setEnabled(false);
    hub_->hide();
    emit telaAberta(e);
}

bool Controlador::jogaIncompleto(bool perguntar) {
    if (!hub_ || !escalacao_ || confirmado_) return false;
    const int clube = hub_->turno().clube;
    int n = 0;
    for (const int32_t j : elenco(clube))
        if (motivoindisponivel(j, clube, carreira().estado.tipodia).empty()) ++n;
    if (n >= kLugares) return false;
    if (perguntar) {
        QMessageBox m(QMessageBox::Question, "Quadrela 2012",
                      QString("O seu time tem apenas %1 para este jogo.\n"
                              "Jogar com os que restam?")
                          .arg(qsutf8(quantidade(n, "jogador disponível", "jogadores disponíveis"))),
                      QMessageBox::Yes | QMessageBox::No, escalacao_);
        m.button(QMessageBox::Yes)->setText("Sim");
        m.button(QMessageBox::No)->setText("Não");
        if (m.exec() != QMessageBox::Yes) return false;
    }
    confirmado_ = true;
    QTimer::singleShot(0, this, &Controlador::confirmaEscalacao);
    return true;
}

void Controlador::confirmaEscalacao() {
    // "Jogar >>": the next human's hub, or the match day after the last one.
    mostraTurno(proximoturno());
}

void Controlador::abreDiaJogo() {
    if (diaaberto()) {
        recusa("abrir a tela do dia de jogo com um dia aberto");
        traz(atual_);
        return;
    }
    preparadiadejogo();
    auto* d = new TelaDiaJogo;
    d->poePausaFinal(pausafinal_);
    connect(d, &TelaDiaJogo::terminado, this, [this, d] {
        if (d == atual_) QTimer::singleShot(0, this, &Controlador::abreResultados);
    });
    troca(d);
    d->inicia();
}

void Controlador::abreResultados() {
    if (qobject_cast<TelaResultados*>(atual_)) {
        traz(atual_);
        return;
    }
    ++dias_;
    auto* r = new TelaResultados;
    connect(r, &TelaResultados::continuar, this, [this, r] {
        if (r == atual_) QTimer::singleShot(0, this, &Controlador::continuar);
    });
    troca(r);
}

void Controlador::continuar() {
    const PosDia p = posdia();
    if (p.recusado) return;
    leiloes_ = p.leiloes;
    if (p.tela == TelaSeguinte::finalestadual) {
        abreCampeoesEstaduais(p.depois);
        return;
    }
    segue(p.tela);
}

void Controlador::abreCampeoesEstaduais(TelaSeguinte depois) {
    if (campeoesestaduais().empty()) {
        continuacampeoes();
        segue(depois);
        return;
    }
    auto* t = new TelaCampeoesEstaduais;
    connect(t, &TelaCampeoesEstaduais::continuar, this, [this, t, depois] {
        if (t != atual_) return;
        QTimer::singleShot(0, this, [this, depois] {
            continuacampeoes();
            segue(depois);
        });
    });
    troca(t);
}

void Controlador::segue(TelaSeguinte t) {
    switch (t) {
        case TelaSeguinte::diadejogo: abreDiaJogo(); break;
        case TelaSeguinte::fimtemporada: abreFimTemporada(); break;
        case TelaSeguinte::leilao: {
            // The series runs over the results screen, then the hub opens.
            const int n = std::exchange(leiloes_, 0);
            if (n > 0) leiloesdocomputador(n, fatormercado(), atual_);
            abreHub();
            break;
        }
        case TelaSeguinte::hubselecoes: abreHubSelecoes(0); break;
        case TelaSeguinte::hub:
        case TelaSeguinte::finalestadual: abreHub(); break;
    }
}

void Controlador::abreFimTemporada() {
    if (qobject_cast<TelaFimTemporada*>(atual_)) {
        traz(atual_);
        return;
    }
    auto* t = new TelaFimTemporada;
    // Day 1 of the new season: the hub, or its match day.
    connect(t, &TelaFimTemporada::continuado, this, [this, t] {
        if (t != atual_) return;
        QTimer::singleShot(0, this, [this] { abreHub(); });
    });
    troca(t);
}

}  // namespace q12::ui
