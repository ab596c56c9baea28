// The shell's tests never reach the build folder's manual or the desktop: every test program run
// has a one-page manual of its own and an opener that only accepts; tests that look at the opening
// install their own (ManualPlace).
#include "ManualPlace.h"

#include <gtest/gtest.h>

namespace {

class ManualEnvironment : public ::testing::Environment {
public:
    void SetUp() override { m_place = std::make_unique<ManualPlace>(); }
    void TearDown() override { m_place.reset(); }

private:
    std::unique_ptr<ManualPlace> m_place;
};

[[maybe_unused]] const auto* const kInstalled = ::testing::AddGlobalTestEnvironment(new ManualEnvironment);

}  // namespace
