// State championship marks used while the world is built; the state
// championships feature fills them.
#pragma once

namespace q12 {

// Marks every state championship that has a human club in its groups.
void marcaestaduaishumanos();

}  // namespace q12
