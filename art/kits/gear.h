/*
 * Names the materials that the head, headgear and weapon kits share, both as default arguments and
 * for fixed parts such as trim; being inline constexpr, each stays one compile-time constant
 * however many sources include it.
 */
#pragma once

#include "art/model/material.h"

/// What arms and clothes are commonly made of.
namespace tarnwick::art::gear {

inline constexpr Material steel = metal(0xd0d6de);
inline constexpr Material iron = metal(0x8e9298);
inline constexpr Material black_iron = metal(0x585868);
inline constexpr Material rust = metal(0x98745c);
inline constexpr Material bronze = metal(0xb88838);
inline constexpr Material gold = metal(0xffcc48);
inline constexpr Material chain = mail(0xa4aab4);
inline constexpr Material bone = plain(0xe4dabc);
inline constexpr Material ash_wood = wood(0x94683c);
inline constexpr Material dark_wood = wood(0x5a3c26);
inline constexpr Material leather = plain(0x80522e);
inline constexpr Material dark_leather = plain(0x44302a);
inline constexpr Material pitch = plain(0x140e12);

}  // namespace tarnwick::art::gear
