// Number handling: a field's text read as a number, the general format and the two-decimal
// format read back to the value they show, and the adding machine driven key by key.
#include <QRegularExpression>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "ZpFuzz.h"
#include "common/FixedTwoDecimals.h"
#include "common/ZpNumberFormat.h"
#include "pages/fromto/core/UnitConversion.h"
#include "pages/mathmoney/core/AddingMachine.h"

namespace {
void checkFormats(double v) {
  if (!std::isfinite(v)) return;
  const QString general = ZpNumberFormat::general(v);
  double back = 0;
  QString error;
  if (!UnitConversion::readNumber(general, &back, &error)) {
    // Fifteen digits of the very largest doubles round past the largest one.
    ZP_FUZZ_CHECK(std::fabs(v) > 1.79769313486231e308, general + " " + error);
    return;
  }
  // Fifteen significant digits: a relative error of at most 5E-15, for numbers that hold
  // them (below DBL_MIN a double has fewer digits of its own).
  const double tolerance = std::fabs(v) >= DBL_MIN ? std::fabs(v) * 1e-14 : 1e-320;
  ZP_FUZZ_CHECK(std::fabs(back - v) <= tolerance, general);

  if (std::fabs(v) >= 1e15) return;
  const QString fixed = FixedTwoDecimals::format(v);
  static const QRegularExpression shape(QStringLiteral("^-?\\d+\\.\\d\\d$"));
  ZP_FUZZ_CHECK(shape.match(fixed).hasMatch(), fixed);
  ZP_FUZZ_CHECK(fixed != QLatin1String("-0.00"), fixed);
  ZP_FUZZ_CHECK(UnitConversion::readNumber(fixed, &back), fixed);
  ZP_FUZZ_CHECK(std::fabs(back - v) <= 0.005 + std::fabs(v) * 1e-15, fixed);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
  double v = 0;
  QString error;
  if (UnitConversion::readNumber(text, &v, &error)) {
    ZP_FUZZ_CHECK(std::isfinite(v), text);
    ZP_FUZZ_CHECK(error.isEmpty(), text);
    checkFormats(v);
    for (int m = 0; m < 4; ++m) {
      const auto measure = static_cast<UnitConversion::Measure>(m);
      const int n = int(UnitConversion::unitNames(measure).size());
      for (int from = 0; from < n; ++from)
        for (int to = 0; to < n; ++to)
          UnitConversion::resultText(measure, UnitConversion::convert(measure, from, to, v));
    }
  } else {
    ZP_FUZZ_CHECK(error.startsWith(QLatin1Char('\'') + text + QLatin1Char('\'')), error);
  }

  // The bytes as doubles, eight at a time.
  for (size_t i = 0; i + 8 <= size; i += 8) {
    double d = 0;
    std::memcpy(&d, data + i, 8);
    checkFormats(d);
  }

  // The bytes as calculator keys; the page resets the machine when a limit is passed.
  AddingMachine machine;
  int tapeLines = 0;
  for (size_t i = 0; i < size; ++i) {
    const auto key = static_cast<AddingMachine::Key>(data[i] % 19);
    const AddingMachine::Outcome out = machine.press(key);
    tapeLines = out.clearTape ? int(out.tape.size()) : tapeLines + int(out.tape.size());
    if (!AddingMachine::limitMessage(machine.total(), tapeLines).isEmpty()) {
      machine.reset();
      tapeLines = 0;
    }
  }
  return 0;
}
