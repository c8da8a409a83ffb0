// When a long load's note is painted: after half a second, then at most ten times a second.
#include "ui/load_note_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The times, of those given, at which the note is painted.
std::vector<qint64> Painted(const std::vector<qint64> &times)
{
    vyr::LoadNoteSchedule schedule;
    schedule.Start();
    std::vector<qint64> out;
    for (qint64 t : times)
        if (schedule.Due(t))
            out.push_back(t);
    return out;
}

TEST(LoadNoteSchedule, NothingWithinHalfASecond)
{
    EXPECT_TRUE(Painted({0, 100, 499, 500}).empty());
}

TEST(LoadNoteSchedule, ThenAtMostTenTimesASecond)
{
    EXPECT_EQ(Painted({501, 520, 600, 601, 700, 799, 800, 1500}), (std::vector<qint64>{501, 601, 799, 1500}));
}

TEST(LoadNoteSchedule, EachLoadStartsAfresh)
{
    vyr::LoadNoteSchedule schedule;
    schedule.Start();
    EXPECT_TRUE(schedule.Due(900));
    EXPECT_TRUE(schedule.Shown());
    schedule.Start();
    EXPECT_FALSE(schedule.Shown());
    EXPECT_FALSE(schedule.Due(300));
    EXPECT_TRUE(schedule.Due(501));
}

} // namespace
