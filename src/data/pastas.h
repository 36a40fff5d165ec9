// Where the game reads its world and where it writes the player's files, for
// a build folder and an installed game alike. No Qt: the game and the command
// line share one rule.
#pragma once
#include <string>
#include <string_view>

namespace q12 {

// The application name: Qt's applicationName, and the per-user folder's name.
inline constexpr std::string_view kNomeAplicativo = "Quadrela 2012";
// The installed data folder, relative to the executable's folder.
inline constexpr std::string_view kDadosInstalados = "../share/quadrela";

// The per-user data folder by the XDG rule Qt's AppDataLocation follows:
// $XDG_DATA_HOME (when absolute) or $HOME/.local/share, then the application
// name. Empty when neither variable nor the password database gives a home.
std::string pastadadosusuario(std::string_view aplicativo = kNomeAplicativo);

struct Pastas {
    std::string jogo;     // teams/, img/, sons/
    std::string usuario;  // sav/, quadrela.ini
    bool criar = false;   // the user folder is made on first use
};

// The folders for a program in `executavel` (its folder). `escolhida`, when
// not empty, is --pasta: one folder for everything. Otherwise a game folder
// beside the executable that can be written keeps both; an installed game
// reads the data folder and writes the per-user folder.
Pastas escolhepastas(const std::string& executavel, const std::string& escolhida = {});
void poepastas(const Pastas& p);

// Makes the user folder and its sav/ when they are made on first use; true
// when there is nothing to make or it was made.
bool preparapastausuario();

}  // namespace q12
