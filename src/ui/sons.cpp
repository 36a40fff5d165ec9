#include "ui/sons.h"

#include <QFile>
#include <QHash>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <utility>

#include "data/estado.h"

namespace q12::ui {

namespace {
struct Sons {
    QHash<QString, QSoundEffect*> efeitos;
    QString ultimo;
    bool saida = false;  // an audio output exists
};
Sons& sons() {
    static Sons s;
    return s;
}
constexpr std::array<std::pair<const char*, const char*>, 7> kArquivos{{
    {"gol", "sons/gol1.wav"},
    {"goladv", "sons/goladv.wav"},
    {"fimjogo", "sons/fimjogo.wav"},
    {"penalty", "sons/penalty.wav"},
    {"contusao", "sons/contusao.wav"},
    {"intervalo", "sons/intervalo.wav"},
    {"expulsao", "sons/expulsao.wav"},
}};
}  // namespace

void registrasons() {
    Sons& s = sons();
    s.saida = !QMediaDevices::audioOutputs().isEmpty();
    for (const auto& [alias, arquivo] : kArquivos) {
        const QString nome = QString::fromLatin1(alias);
        if (s.efeitos.contains(nome)) continue;
        const QString caminho = QString::fromStdString(caminhojogo(arquivo));
        if (!QFile::exists(caminho)) continue;
        // Without an audio output the alias is known but never played.
        if (!s.saida) {
            s.efeitos.insert(nome, nullptr);
            continue;
        }
        // Never parented: the effects live as long as the program.
        auto* e = new QSoundEffect;
        e->setSource(QUrl::fromLocalFile(caminho));
        e->setVolume(0.8f);
        s.efeitos.insert(nome, e);
    }
}

void tocasom(const QString& alias) {
    if (!carreira().estado.opsom) return;
    Sons& s = sons();
    const auto it = s.efeitos.constFind(alias);
    if (it == s.efeitos.constEnd()) return;
    s.ultimo = alias;
    // Without a device, or on a device error, the game goes on silently.
    QSoundEffect* e = it.value();
    if (!e) return;
    e->stop();
    e->play();
}

bool somregistrado(const QString& alias) { return sons().efeitos.contains(alias); }

QString ultimosom() { return sons().ultimo; }

}  // namespace q12::ui
