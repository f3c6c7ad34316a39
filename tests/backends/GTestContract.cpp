// SPDX-License-Identifier: GPL-3.0-or-later
#include "GTestContract.h"

#include <gtest/gtest.h>

namespace
{

// Turns each shared contract case into a GoogleTest test that runs it on the given player and
// reports its outcome.
class ContractTest : public testing::Test
{
public:
    ContractTest(const ContractCase& contractCase, Player& player)
        : case_(contractCase)
        , player_(player)
    {
    }

    void TestBody() override
    {
        Outcome outcome;
        RunCase(case_, player_, outcome);
        // GTEST_SKIP returns from TestBody, so failures recorded beside a skip go unreported.
        if (!outcome.skipped.empty())
            GTEST_SKIP() << outcome.skipped;
        for (const std::string& failure : outcome.failures)
            ADD_FAILURE() << player_.Name() << ": " << failure;
    }

private:
    const ContractCase& case_;
    Player& player_;
};

} // namespace

void RegisterContract(const char* suite, Player& player)
{
    for (const ContractCase& c : ContractCases()) {
        // The factory runs later, under RUN_ALL_TESTS: the player must outlive that, as the static
        // case list does.
        testing::RegisterTest(suite, c.name, nullptr, nullptr, __FILE__, __LINE__,
            [&c, &player]() -> testing::Test* { return new ContractTest(c, player); });
    }
}
