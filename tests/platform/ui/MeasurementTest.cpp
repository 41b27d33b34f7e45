// The user's measurement unit, from the locale the environment names.

#include "platform/ui/Measurement.h"
#include "tests/support/ui_test/LocaleVariables.h"

#include <gtest/gtest.h>

using platform::ui::MeasurementUnit;
using platform::ui::testing::LocaleVariables;

namespace {

TEST(MeasurementTest, InchesOnlyWhereTheLocaleMeasuresTheUsWay) {
    // The first variable that is neither null nor empty decides. In the row with "C" over "en_US"
    // the answer is millimetres although the measurement names the US, and the empty measurement
    // lets es_US through. The territory counts, not the language: es_US gives inches, en_GB
    // millimetres. Names without a known territory, such as "nonsense", fall back to millimetres.
    const struct {
        const char *all, *measurement, *lang;
        MeasurementUnit unit;
    } cases[] = {
        {nullptr, nullptr, nullptr, MeasurementUnit::Millimetres},
        {nullptr, nullptr, "en_US.UTF-8", MeasurementUnit::Inches},
        {nullptr, "en_US.UTF-8", "de_DE.UTF-8", MeasurementUnit::Inches},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", MeasurementUnit::Millimetres},
        {"en_US", "de_DE", nullptr, MeasurementUnit::Inches},
        {"C", "en_US", nullptr, MeasurementUnit::Millimetres},
        {nullptr, "", "es_US.UTF-8@euro", MeasurementUnit::Inches},
        {nullptr, "en_GB.UTF-8", nullptr, MeasurementUnit::Millimetres},
        {nullptr, "zh_CN.GBK", nullptr, MeasurementUnit::Millimetres},
        {nullptr, "nonsense", nullptr, MeasurementUnit::Millimetres},
    };
    for (const auto& c : cases) {
        // Set afresh for each row. Neighbouring rows expect different units, so
        // userMeasurementUnit must read the environment at each call and not keep its first
        // answer.
        const LocaleVariables locale(c.all, c.measurement, c.lang);
        EXPECT_EQ(platform::ui::userMeasurementUnit(), c.unit)
            << (c.all ? c.all : "-") << " " << (c.measurement ? c.measurement : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

} // namespace
