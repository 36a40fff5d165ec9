// The squad menu of a player of the human's own club: selling, the sale
// list, retirement and loans ("Vender jogador", "Retirar da lista de venda",
// "Pôr para empréstimo", "Não pôr para empréstimo", "Aposentar jogador",
// "Cancelar Empréstimo", "Comprar jogador"). The club view of the own club
// and the line-up screen share it.
#pragma once
#include <QMenu>
#include <QString>
#include <cstdint>
#include <functional>

namespace q12::ui {

// Adds the entries for `jogador` to `menu`, each enabled or shown as the
// market's rules allow; `feito` runs after an entry changed something.
void entradaselenco(QMenu* menu, int jogador, QWidget* pai, std::function<void()> feito);

// The question before a purchase: the player, the price and the cash that
// would be left (whole money units).
QString textoconfirmacompra(const QString& nome, int64_t preco, int64_t caixa);

}  // namespace q12::ui
