/*
 * Converts angles between radians and the degree or grad unit by multiplying with fixed factors; a
 * mode that is neither Degrees nor Grads, including Radians and any stray stored value, returns
 * its input unchanged.
 */
#include "parser/angle_mode.h"

namespace zentivo::parser {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;  // pi/180
constexpr double kRadiansPerGrad = 0.015707963267948967;    // pi/200
constexpr double kDegreesPerRadian = 57.29577951308232;     // 180/pi
constexpr double kGradsPerRadian = 63.66197723675814;       // 200/pi

}  // namespace

// For example ToRadians(90, Degrees) is 90 * pi/180, about 1.5708.
double ToRadians(double angle, AngleMode mode) {
  switch (mode) {
    case AngleMode::Degrees:
      return angle * kRadiansPerDegree;
    case AngleMode::Grads:
      return angle * kRadiansPerGrad;
    default:
      return angle;
  }
}

double FromRadians(double radians, AngleMode mode) {
  switch (mode) {
    case AngleMode::Degrees:
      return radians * kDegreesPerRadian;
    case AngleMode::Grads:
      return radians * kGradsPerRadian;
    default:
      return radians;
  }
}

}  // namespace zentivo::parser
