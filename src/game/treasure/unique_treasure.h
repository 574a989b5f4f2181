#pragma once

namespace tarnwick {

class PGCUniqueTreasure {};

}  // namespace tarnwick
