/*
 * Both factories end in the one constructor, which measures hue and chroma with CAM16 and tone
 * with L* from the ARGB value.
 */
#include "hct.h"

#include "cam16.h"
#include "hct_solver.h"

namespace morvik::color {

Hct::Hct(Argb argb) : argb_(argb) {
  const Cam16 cam = Cam16::fromArgb(argb);
  hue_ = cam.hue;
  chroma_ = cam.chroma;
  tone_ = lstarFromArgb(argb);
}

Hct Hct::fromArgb(Argb argb) { return Hct(argb); }

Hct Hct::from(double hue, double chroma, double tone) { return Hct(solveHct(hue, chroma, tone)); }

}  // namespace morvik::color
