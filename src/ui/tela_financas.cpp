/*
 * Builds the club finances dialog: a ledger grid from livrocaixa, a chart of cash per day from
 * pontoscaixa, and a bank loan dialog. The constructor makes one label/value pair per ledger line
 * and keys them in rotulos_ and valores_ by the line's text. atualiza fills them through the same
 * keys, so the rows are fixed when the dialog is built and later ledgers need the same labels. The
 * loan dialog emits mudou after a loan is taken or paid, and the finances then refresh; valor and
 * mostra read a value label by its key.
 */
#include "ui/tela_financas.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "club/financas.h"
#include "data/ajudantes.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

QString cifrao(int64_t v) { return qsutf8(textocifrao(v)); }

// Day numbers count from 30 December 1899.
QDateTime momento(tdata d) { return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(d)), QTime(12, 0)); }

const clube_* clubede(int c) {
    const auto& cs = carreira().clubes;
    return c >= 0 && c < static_cast<int>(cs.size()) ? &cs[static_cast<size_t>(c)] : nullptr;
}

}  // namespace

TelaFinancas::TelaFinancas(int clube, QWidget* pai) : QDialog(pai), clube_(clube) {
    const q12::clube_* cl = clubede(clube);
    setWindowTitle("Finanças do Time");
    setFixedSize(1000, 600);
    setStyleSheet("QLabel#titulo { font-size: 20px; font-weight: bold; }"
                  "QLabel#grupo { font-size: 15px; font-weight: bold; color: #1c5a2a; }"
                  "QLabel#total { font-weight: bold; }"
                  "QLabel { font-size: 14px; }");
    auto* titulo = new QLabel("Finanças - " + (cl ? qs(cl->nome) : QString()), this);
    titulo->setObjectName("titulo");

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(18);
    grade->setVerticalSpacing(4);
    int linha = 0;
    // poe adds a label/value pair on the next grid row and stores both under chave; the value is
    // filled later by atualiza.
    auto poe = [&](const QString& chave, const QString& texto, bool total = false) {
        auto* r = new QLabel(texto, this);
        auto* v = new QLabel(this);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (total) {
            r->setObjectName("total");
            v->setObjectName("total");
        }
        grade->addWidget(r, linha, 0);
        grade->addWidget(v, linha, 1);
        rotulos_[chave] = r;
        valores_[chave] = v;
        ++linha;
    };
    // A group heading spans both columns and takes a row of its own.
    auto grupo = [&](const QString& texto) {
        auto* g = new QLabel(texto, this);
        g->setObjectName("grupo");
        grade->addWidget(g, linha++, 0, 1, 2);
    };
    // The ledger is read here only to lay out its rows; the numbers are put in by atualiza at the
    // end of the constructor.
    const Livro l = livrocaixa(clube);
    grupo("Entradas:");
    for (const LinhaLivro& x : l.entradas) poe(qsutf8(x.rotulo), qsutf8(x.rotulo) + ":");
    poe("Entradas", "Sub-total:", true);
    grupo("Saídas:");
    for (const LinhaLivro& x : l.saidas) poe(qsutf8(x.rotulo), qsutf8(x.rotulo) + ":");
    poe("Saídas", "Sub-total:", true);
    grade->addItem(new QSpacerItem(1, 10), linha++, 0);
    poe("Saldo", "Saldo:", true);
    grade->addItem(new QSpacerItem(1, 10), linha++, 0);
    poe("Juros semanais", "Juros semanais:");
    poe("Salário semanal", "Salário semanal:");
    poe("Dinheiro em caixa", "Dinheiro em caixa:", true);
    // A stretch below the last row keeps the rows together at the top.
    grade->setRowStretch(linha, 1);

    serie_ = new QLineSeries(this);
    serie_->setName("Dinheiro em caixa");
    serie_->setPointsVisible(true);
    auto* chart = new QChart;
    chart->addSeries(serie_);
    chart->setTitle("Caixa na temporada");
    chart->legend()->hide();
    auto* eixox = new QDateTimeAxis(chart);
    eixox->setFormat("dd/MM");
    eixox->setTitleText("Data");
    auto* eixoy = new QValueAxis(chart);
    eixoy->setLabelFormat("%.1f");
    eixoy->setTitleText("Caixa (milhões)");
    chart->addAxis(eixox, Qt::AlignBottom);
    chart->addAxis(eixoy, Qt::AlignLeft);
    serie_->attachAxis(eixox);
    serie_->attachAxis(eixoy);
    grafico_ = new QChartView(chart, this);
    grafico_->setRenderHint(QPainter::Antialiasing);
    grafico_->setMinimumWidth(560);

    emprestimo_ = new QPushButton("Empréstimo bancário", this);
    // The loan dialog is made on each click, deletes itself when closed, and refreshes these
    // figures through mudou.
    connect(emprestimo_, &QPushButton::clicked, this, [this] {
        auto* e = new TelaEmprestimo(clube_, this);
        e->setAttribute(Qt::WA_DeleteOnClose);
        connect(e, &TelaEmprestimo::mudou, this, &TelaFinancas::atualiza);
        e->open();
    });
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(grade, 1);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda);
    corpo->addWidget(grafico_, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(emprestimo_);
    botoes->addWidget(fechar);
    auto* col = new QVBoxLayout(this);
    col->addWidget(titulo);
    col->addLayout(corpo, 1);
    col->addLayout(botoes);
    atualiza();
}

void TelaFinancas::atualiza() {
    const Livro l = livrocaixa(clube_);
    for (const LinhaLivro& x : l.entradas) valores_[qsutf8(x.rotulo)]->setText(cifrao(x.valor));
    for (const LinhaLivro& x : l.saidas) valores_[qsutf8(x.rotulo)]->setText(cifrao(x.valor));
    valores_["Entradas"]->setText(cifrao(l.totalentradas));
    valores_["Saídas"]->setText(cifrao(l.totalsaidas));
    valores_["Saldo"]->setText(cifrao(l.saldo));
    valores_["Juros semanais"]->setText(cifrao(l.juros));
    // The weekly interest shows only while a loan is outstanding.
    rotulos_["Juros semanais"]->setVisible(l.juros > 0);
    valores_["Juros semanais"]->setVisible(l.juros > 0);
    valores_["Salário semanal"]->setText(cifrao(l.salariosemanal));
    valores_["Dinheiro em caixa"]->setText(cifrao(l.caixa));

    // The chart: one point a day, in millions.
    const auto pontos = pontoscaixa(clube_);
    QList<QPointF> ps;
    double menor = 0, maior = 0;
    for (const caixadia_& p : pontos) {
        // Cash is shown in millions, e.g. 2,500,000 becomes 2.5; x is milliseconds since the
        // epoch, the unit QDateTimeAxis uses.
        const double y = static_cast<double>(p.caixa) / 1e6;
        ps << QPointF(static_cast<double>(momento(p.data).toMSecsSinceEpoch()), y);
        // The first point sets both the minimum and the maximum; with no points both stay 0.
        menor = ps.size() == 1 ? y : std::min(menor, y);
        maior = ps.size() == 1 ? y : std::max(maior, y);
    }
    serie_->replace(ps);
    auto eixos = grafico_->chart()->axes();
    for (QAbstractAxis* a : eixos) {
        // With no points the time axis is left as it was; otherwise one day is added on each side,
        // and the tick count is the number of points clamped to 2..8.
        if (auto* x = qobject_cast<QDateTimeAxis*>(a); x && !pontos.empty()) {
            // A single point still needs a span to be drawn.
            x->setRange(momento(pontos.front().data).addDays(-1), momento(pontos.back().data).addDays(1));
            x->setTickCount(std::clamp(static_cast<int>(pontos.size()), 2, 8));
        }
        if (auto* y = qobject_cast<QValueAxis*>(a)) {
            // The margin is 10% of the spread but at least 0.5 million, and the bottom is never
            // above 0; e.g. 1.0..3.0 gives margin 0.5 and the range 0..3.5.
            const double folga = std::max(0.5, (maior - menor) * 0.1);
            y->setRange(std::min(0.0, menor - folga), maior + folga);
        }
    }
}

// Returns an empty string for a label that has no value.
QString TelaFinancas::valor(const QString& rotulo) const {
    const QLabel* l = valores_.value(rotulo);
    return l ? l->text() : QString();
}

bool TelaFinancas::mostra(const QString& rotulo) const {
    const QLabel* l = valores_.value(rotulo);
    // isHidden checks only the label's own flag, so the result is correct even before the dialog
    // is shown.
    return l && !l->isHidden();
}

// --- Bank loan ------------------------------------------------------------------------------

TelaEmprestimo::TelaEmprestimo(int clube, QWidget* pai) : QDialog(pai), clube_(clube) {
    setWindowTitle("Empréstimo bancário");
    setFixedSize(460, 260);
    setStyleSheet("QLabel { font-size: 15px; } QPushButton { font-size: 14px; padding: 6px 12px; }");
    auto* grade = new QGridLayout;
    // linha stores the value label it creates in the member passed by reference.
    auto linha = [&](int k, const char* texto, QLabel*& v) {
        grade->addWidget(new QLabel(QString::fromUtf8(texto), this), k, 0);
        v = new QLabel(this);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->addWidget(v, k, 1);
    };
    linha(0, "Dinheiro em caixa:", caixa_);
    linha(1, "Valor já emprestado:", emprestado_);
    linha(2, "Juros semanais:", juros_);
    const q12::clube_* cl = clubede(clube);
    // Without a club the limit is computed for divisao 0.
    auto* teto = new QLabel(QString("Limite da divisão: %1").arg(cifrao(tetoemprestimo(cl ? cl->divisao : 0))), this);
    teto->setStyleSheet("color: #555; font-size: 13px;");
    pegar_ = new QPushButton("Pegar 500 mil emprestado", this);
    pagar_ = new QPushButton("Pagar 500 mil", this);
    auto* fechar = new QPushButton("Fechar", this);
    connect(pegar_, &QPushButton::clicked, this, [this] {
        // mudou is emitted only when the loan succeeds, but the figures are refreshed either way.
        if (pegaemprestimo(clube_)) emit mudou();
        atualiza();
    });
    connect(pagar_, &QPushButton::clicked, this, [this] {
        if (pagaemprestimo(clube_)) emit mudou();
        atualiza();
    });
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(pegar_);
    botoes->addWidget(pagar_);
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto* col = new QVBoxLayout(this);
    col->addLayout(grade);
    col->addWidget(teto);
    col->addStretch();
    col->addLayout(botoes);
    atualiza();
}

void TelaEmprestimo::atualiza() {
    const q12::clube_* cl = clubede(clube_);
    const auto& fs = carreira().financas;
    // The amount lent shows 0 when clube_ falls outside carreira().financas.
    const int64_t emprestado =
        clube_ >= 0 && clube_ < static_cast<int>(fs.size()) ? fs[static_cast<size_t>(clube_)].emprestimobanco : 0;
    caixa_->setText(cifrao(cl ? unidadescaixa(cl->caixa) : 0));
    emprestado_->setText(cifrao(emprestado));
    juros_->setText(cifrao(jurossemanais(clube_)));
    // Both buttons are checked again after every click, through podepegaremprestimo and
    // podepagaremprestimo.
    pegar_->setEnabled(podepegaremprestimo(clube_));
    pagar_->setEnabled(podepagaremprestimo(clube_));
}

}  // namespace q12::ui
