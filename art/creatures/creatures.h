#pragma once

namespace tarnwick::art {

class Catalogue;

/// Everything under creatures/.
void add_creatures(Catalogue& catalogue);

}  // namespace tarnwick::art
