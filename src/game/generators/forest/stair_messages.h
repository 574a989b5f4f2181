#pragma once

namespace tarnwick {

struct Forest;

/// Gives the stairs of the vaults, the top caves and the two stacks a line about what lies beyond them, and for a
/// sharp-eyed party a hint at who lives there.
void put_stair_messages(Forest& forest);

}  // namespace tarnwick
