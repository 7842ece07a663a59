#pragma once
// Number texts from a format pattern.
//
// A format has up to three sections separated by ';': for positive values, for negative
// values, for zero. A negative value without a non-empty negative section uses the first
// section with a minus sign in front of the number. The value is first rounded as its
// section asks (half away from zero, on the value's 15 significant decimal digits, so
// "0.00" of 1.005 gives "1.01"); a value that then is zero, whatever its sign, is written
// by the zero section when it is non-empty and otherwise by the first section as an
// unsigned 0, so no text ever reads "-0". An empty first section writes the general text
// of FloatToStr.
//
// Within a section:
//   0      a digit that is always written
//   #      a digit written only when it is significant
//   .      the first one is the decimal point (the settings' DecimalSeparator), written
//          only when a fraction digit follows; later ones are text
//   ,      before the decimal point: group the integer digits by thousands with the
//          settings' ThousandSeparator; never written itself
//   E+ E- e+ e-   scientific notation; the up to four 0 after it give the least number of
//          exponent digits. E+ always writes the exponent's sign, E- only a minus.
//   '...' "..."   text written as it stands
//   anything else is written as it stands.
// The integer digits that exceed the placeholders are written at the first placeholder,
// so a value too large for its pattern only gets more digits. The number and its sign
// appear where the first placeholder or the decimal point stands; a section with neither
// writes its text alone.
//
// Rejected with EConvertError (every section is checked, whichever the value uses): a format
// longer than MaxFormatLength bytes, a quote without its closing quote, more than three
// sections, an exponent without a digit placeholder before it, a second exponent in a
// section, and a digit placeholder after the exponent (this includes a fifth exponent 0).
//
// NaN and infinities give "NAN", "INF" and "-INF" whatever the format.

#include "platform/rtl/FormatSettings.h"

#include <cstddef>
#include <string>

namespace Rtl {

inline constexpr size_t MaxFormatLength = 255;

// Formats with the process's current settings, FormatSettings().
std::string FormatFloat(const std::string& Format, double Value);
std::string FormatFloat(const std::string& Format, double Value, const TFormatSettings& Settings);

// The general text: the shortest of up to 15 significant digits, in scientific notation
// ("1.5E20", "1E-5") when the decimal exponent is below -4 or above 14. Used for an empty
// format.
std::string FloatToStr(double Value);
std::string FloatToStr(double Value, const TFormatSettings& Settings);

} // namespace Rtl
