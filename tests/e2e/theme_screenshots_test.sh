# The sample page in the light and the dark theme, kept as pictures (theme-light.png,
# theme-dark.png). $4 is the theme_sample harness, $5 the fonts folder.
source "$(dirname "$0")/lib.sh"
SAMPLE=$4
FONTS=$5

export QT_QPA_PLATFORM=xcb
for mode in light dark; do
  "$SAMPLE" "$mode" "$FONTS" "$ARTIFACTS/theme-$mode.png" || fail "the $mode sample was not drawn"
  expect_not_blank "$ARTIFACTS/theme-$mode.png"
done
# The dark page background is dark and the light one light.
light=$(convert "$ARTIFACTS/theme-light.png" -crop 10x10+700+540 -format '%[fx:mean]' info:)
dark=$(convert "$ARTIFACTS/theme-dark.png" -crop 10x10+700+540 -format '%[fx:mean]' info:)
awk -v l="$light" -v d="$dark" 'BEGIN { exit !(l > 0.9 && d < 0.15) }' || fail "backgrounds: light $light, dark $dark"
echo "theme screenshots passed: $ARTIFACTS/theme-light.png $ARTIFACTS/theme-dark.png"
