// Leaving the game: "Sair do jogo" and the hub's close button end the
// program at once, without saving. From then on every screen lets itself
// close, so that nothing cancels the quit.
#pragma once

namespace q12::ui {

void saidojogo();
bool saindo();

}  // namespace q12::ui
