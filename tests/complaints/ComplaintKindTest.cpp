// The complaints' description against the schema.
#include "complaints/ComplaintKind.h"

#include <gtest/gtest.h>

namespace {

TEST(ComplaintKind, TheDescriptionHoldsAgainstTheSchema)
{
    EXPECT_EQ(KindSpecProblems(ComplaintKind()), QStringList());
    EXPECT_EQ(ComplaintKind().pool.size(), 24);
}

}  // namespace
