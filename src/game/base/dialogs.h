#pragma once

namespace tarnwick {

class Dialogs {};

}  // namespace tarnwick
