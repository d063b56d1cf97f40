/*
 * Counts days of play in stored keys, and books or cancels reminders through the host. The day of
 * the month is compared first and stored last, so a repeated call on the same day returns at once.
 * The first day books the whole first-day table and later days cancel by id instead; the day count
 * also picks one entry from the daily table.
 */
#include "framework/reminders.h"

#include <algorithm>
#include <ctime>

#include "engine/core/clock.h"
#include "framework/play_clocks.h"
#include "host/demo_class.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

constexpr int kDay = 86400;
/// The stored timer that runs from the second day of play.
constexpr int kReturnTimer = 62;

struct Message {
    const char* title;
    const char* body;
};

struct Reminder {
    int days;
    Message message;
};

constexpr Message kChill{"🍧 Time to Chill!", "Your slushy station is ready for another frosty adventure!"};
constexpr Message kFlavors{"🧊 New Flavors Dropped!", "Check out the latest icy treats to mix & match!"};
constexpr Message kCombo{"🎨 Create Your Coolest Combo!",
                         "Design the ultimate slushy and show off your skills!"};

/// The host numbers these from 1.
constexpr Reminder kFirstDayReminders[] = {{2, kChill}, {4, kFlavors}, {8, kCombo}};

/// One for each day of play, from the first; the last serves for all later days.
constexpr Reminder kDailyReminders[] = {
    {1, {"💰 Your Slushy Stand Earned Coins!", "Come collect your profits and keep mixing!"}},
    {2, {"🎉 Surprise Ingredients Unlocked!", "Come see what crazy combos you can make now!"}},
    {2, {"✨ Customize Your Slushy Machine!", "New themes and upgrades available now!"}},
    {7, {"💡 Got a Slushy Idea?", "Time to invent your own frosty flavor!"}},
    {14, {"📸 Snap & Share Your Creation!", "Show your coolest slushy to the world!"}},
    {32, kChill},
    {30, kFlavors},
    {15, kCombo},
};

int dayOfMonth() {
    const auto now = static_cast<std::time_t>(engine::wallSeconds());
    std::tm local{};
    // Fills the caller's own struct instead of a shared buffer. The day changes at local midnight,
    // not at midnight UTC.
    localtime_r(&now, &local);
    return local.tm_mday;
}

void schedule(const Reminder& reminder) {
    // The host gets the delay in seconds: 2 days become 172800.
    demoClass::SetNotification(reminder.days * kDay, reminder.message.title, reminder.message.body);
}

/// The child has come back, so a first-day reminder that is due within a day is not needed.
int reminderToCancel() {
    // Reading an unset timer starts it, so `elapsed` is then 0 and no window below matches.
    const double elapsed = getSavedTimeCommon(kReturnTimer);
    int id = 1;
    for (const Reminder& reminder : kFirstDayReminders) {
        const int due = reminder.days * kDay;
        // The window is the last day before the reminder is due, both ends excluded. For the 4-day
        // one it runs from 259200 to 345600 seconds, so 300000 elapsed seconds answer id 2.
        if (elapsed > due - kDay && elapsed < due) return id;
        ++id;
    }
    // Outside the windows the stored counter serves as the id. `CreateNewDailyChallange` first
    // sets it to 0, which is none of the ids counted from 1.
    return keys::NotificationCounter.get();
}

}  // namespace

void CreateNewDailyChallange() {
    const int today = dayOfMonth();
    if (keys::ResetDailyChallenge.get() == today) return;

    keys::UserDayCounter.add(1);
    if (!keys::IsNotificationSet.get()) {
        keys::NotificationCounter.write(0);
        keys::IsNotificationSet.set(true);
    }

    const int day = keys::UserDayCounter.get();
    if (day == 1) {
        for (const Reminder& reminder : kFirstDayReminders) schedule(reminder);
    } else {
        demoClass::CancelNotification(reminderToCancel());
    }
    // Day 1 takes entry 0, and day 20 takes min(20, 8) - 1 = 7, the last. The check on `day` keeps
    // the index from going below 0.
    if (day >= 1) schedule(kDailyReminders[std::min<int>(day, std::size(kDailyReminders)) - 1]);
    keys::ResetDailyChallenge.set(today);
}

}  // namespace wembleton
