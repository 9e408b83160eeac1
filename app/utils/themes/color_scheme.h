/*
 * One macro list of roles drives everything here. It is expanded once to declare the fields of
 * ColorScheme, once to count them and once to fill a table that links each field to its name and
 * JSON key, so the three can't drift apart. Code that needs every role can either expand the list
 * itself, as tonalSpotScheme does, or loop over kColorRoles at run time.
 */
#pragma once
// A colour scheme: the 46 colour roles of Material Design 3 and a brightness.

#include "color/color_math.h"

#include <array>
#include <string_view>

namespace morvik {

// Light is also the default of a new ColorScheme.
enum class Brightness { light, dark };

// Each role with the JSON key of the white-label colour scheme field it is read from.
#define MORVIK_COLOR_ROLES(X)                              \
  X(primary, "primary")                                    \
  X(onPrimary, "on_primary")                               \
  X(primaryContainer, "primary_container")                 \
  X(onPrimaryContainer, "on_primary_container")            \
  X(primaryFixed, "primary_fixed")                         \
  X(primaryFixedDim, "primary_fixed_dim")                  \
  X(onPrimaryFixed, "on_primary_fixed")                    \
  X(onPrimaryFixedVariant, "on_primary_fixed_variant")     \
  X(secondary, "secondary")                                \
  X(onSecondary, "on_secondary")                           \
  X(secondaryContainer, "secondary_container")             \
  X(onSecondaryContainer, "on_secondary_container")        \
  X(secondaryFixed, "secondary_fixed")                     \
  X(secondaryFixedDim, "secondary_fixed_dim")              \
  X(onSecondaryFixed, "on_secondary_fixed")                \
  X(onSecondaryFixedVariant, "on_secondary_fixed_variant") \
  X(tertiary, "tertiary")                                  \
  X(onTertiary, "on_tertiary")                             \
  X(tertiaryContainer, "tertiary_container")               \
  X(onTertiaryContainer, "on_tertiary_container")          \
  X(tertiaryFixed, "tertiary_fixed")                       \
  X(tertiaryFixedDim, "tertiary_fixed_dim")                \
  X(onTertiaryFixed, "on_tertiary_fixed")                  \
  X(onTertiaryFixedVariant, "on_tertiary_fixed_variant")   \
  X(error, "error")                                        \
  X(onError, "on_error")                                   \
  X(errorContainer, "error_container")                     \
  X(onErrorContainer, "on_error_container")                \
  X(surface, "surface")                                    \
  X(onSurface, "on_surface")                               \
  X(surfaceDim, "surface_dim")                             \
  X(surfaceBright, "surface_bright")                       \
  X(surfaceContainerLowest, "surface_container_lowest")    \
  X(surfaceContainerLow, "surface_container_low")          \
  X(surfaceContainer, "surface_container")                 \
  X(surfaceContainerHigh, "surface_container_high")        \
  X(surfaceContainerHighest, "surface_container_highest")  \
  X(onSurfaceVariant, "on_surface_variant")                \
  X(outline, "outline")                                    \
  X(outlineVariant, "outline_variant")                     \
  X(shadow, "shadow")                                      \
  X(scrim, "scrim")                                        \
  X(inverseSurface, "inverse_surface")                     \
  X(onInverseSurface, "inverse_on_surface")                \
  X(inversePrimary, "inverse_primary")                     \
  X(surfaceTint, "surface_tint")

// The role fields are generated, so a new role is added to the list above and not here. A role
// that nobody sets stays 0, which is fully transparent black and not an opaque colour.
struct ColorScheme {
  using Argb = color::Argb;
#define MORVIK_DECLARE_ROLE(name, key) Argb name = 0;
  MORVIK_COLOR_ROLES(MORVIK_DECLARE_ROLE)
#undef MORVIK_DECLARE_ROLE
  Brightness brightness = Brightness::light;
  // Only the two built-in schemes (and copies of them) set this; a scheme read from a white
  // label never does, even when its primary equals the seed colour.
  bool builtIn = false;

  // Compares every field, brightness and builtIn included, so a built-in scheme is unequal to one
  // with the same colours that lacks the flag.
  friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

// One row of the role table. The member pointer reaches the field in any scheme, as in
// scheme.*role.member, for reading or writing. Both views refer to string literals in kColorRoles,
// so they stay valid for the whole run.
struct ColorRole {
  // This is the field's C++ name, which can't be derived from the key by changing case alone:
  // onInverseSurface goes with "inverse_on_surface".
  std::string_view name;
  std::string_view jsonKey;
  color::Argb ColorScheme::*member;
};

// Each role expands to +1, so the constant becomes 0 +1 +1 and so on, with one term per role.
#define MORVIK_COUNT_ROLE(name, key) +1
inline constexpr int kColorRoleCount = 0 MORVIK_COLOR_ROLES(MORVIK_COUNT_ROLE);
#undef MORVIK_COUNT_ROLE

// Rows follow the order of the list, so reordering the list also reorders any loop over this
// table. The outer braces are for std::array and the inner ones for the array it holds.
inline constexpr std::array<ColorRole, kColorRoleCount> kColorRoles{{
#define MORVIK_ROLE_ENTRY(name, key) {#name, key, &ColorScheme::name},
    MORVIK_COLOR_ROLES(MORVIK_ROLE_ENTRY)
#undef MORVIK_ROLE_ENTRY
}};

// Adding or dropping a role stops the build here until the number is changed on purpose; a new
// role also needs its definition in the tonal spot table.
static_assert(kColorRoleCount == 46);

}  // namespace morvik
