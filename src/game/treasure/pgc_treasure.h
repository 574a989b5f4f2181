#pragma once

namespace tarnwick {

class PGCTreasure {};

}  // namespace tarnwick
