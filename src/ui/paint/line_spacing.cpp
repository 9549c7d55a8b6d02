/*
 * Line height is the pixel size times kEms, rounded up: 12 px gives 17.
 */
#include "paint/line_spacing.h"

#include <cmath>

int LineSpacing::estimate(double pixelSize)
{
    return int(std::ceil(pixelSize * kEms));
}
