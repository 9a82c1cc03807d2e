/*
 * Turns a date text into a count of 100-ns ticks since 1601 in UTC. A cursor consumes the trimmed
 * text field by field, and the first field that does not fit ends the parse with an empty result.
 * The calendar date becomes a day number, the clock time and zone offset are applied in seconds,
 * and the fraction is added last as ticks.
 */
#include "engine/storage/FileTime.h"

namespace engine {
namespace {

// Reads date-time fields left to right; every read fails (returns false) without moving on a
// mismatch, so a chain of reads stops at the first problem.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return text_.empty(); }
    bool Peek(char c) const { return !text_.empty() && text_.front() == c; }

    bool Skip(char c) {
        if (!Peek(c))
            return false;
        text_.remove_prefix(1);
        return true;
    }

    bool SkipAny(std::string_view choices) {
        if (text_.empty() || choices.find(text_.front()) == std::string_view::npos)
            return false;
        text_.remove_prefix(1);
        return true;
    }

    // Exactly `count` digits as a number, at most `max`.
    bool Number(int count, int max, int& value) {
        if (static_cast<int>(text_.size()) < count)
            return false;
        int number = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text_[i];
            if (c < '0' || c > '9')
                return false;
            number = number * 10 + (c - '0');
        }
        if (number > max)
            return false;
        text_.remove_prefix(count);
        value = number;
        return true;
    }

    // One or more digits of a fraction of a second, as 100-ns ticks.
    bool Fraction(std::int64_t& ticks) {
        std::int64_t value = 0;
        int digits = 0;
        while (!text_.empty() && text_.front() >= '0' && text_.front() <= '9') {
            // Digits past the seventh are consumed but not added, which cuts the value instead of
            // rounding it and also keeps it from overflowing.
            if (digits < 7)
                value = value * 10 + (text_.front() - '0');
            ++digits;
            text_.remove_prefix(1);
        }
        if (digits == 0)
            return false;
        // Pads short fractions to seven digits: ".5" gives 5, then 5000000 ticks, half a second.
        for (int i = digits; i < 7; ++i)
            value *= 10;
        ticks = value;
        return true;
    }

private:
    std::string_view text_;
};

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, because it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so the leap day falls at the end of a year and month lengths
    // follow one formula. For 2024-03-05, era is 5, yearOfEra 24, dayOfYear 4 and dayOfEra 8770,
    // giving 730485 + 8770 - 719468 = 19787.
    const int y = month <= 2 ? year - 1 : year;
    // Subtracting 399 rounds negative years down instead of toward zero: January of year 0 has y =
    // -1 and lands in era -1 with yearOfEra 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

// The zone offset east of UTC in seconds; a missing zone is UTC.
bool ZoneOffset(Cursor& cursor, int& seconds) {
    seconds = 0;
    if (cursor.AtEnd() || cursor.SkipAny("Zz"))
        return true;
    const bool west = cursor.Peek('-');
    if (!cursor.SkipAny("+-"))
        return false;
    int hours = 0;
    int minutes = 0;
    if (!cursor.Number(2, 14, hours))
        return false;
    const bool colon = cursor.Skip(':');
    // Minutes may be absent only when the text ends right after the hours: "+02" passes, "+02:"
    // does not.
    if ((colon || !cursor.AtEnd()) && !cursor.Number(2, 59, minutes))
        return false;
    seconds = (hours * 3600 + minutes * 60) * (west ? -1 : 1);
    return true;
}

}  // namespace

std::optional<std::int64_t> FileTime::Parse(std::string_view text) {
    Cursor cursor(Trim(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, offset = 0;
    std::int64_t fraction = 0;
    if (!cursor.Number(4, 9999, year) || !cursor.Skip('-') || !cursor.Number(2, 12, month) ||
        !cursor.Skip('-') || !cursor.Number(2, 31, day)) {
        return std::nullopt;
    }
    // The zero tests come first, so DaysInMonth is never called with month 0.
    if (month == 0 || day == 0 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (!cursor.AtEnd()) {
        if (!cursor.SkipAny("Tt ") || !cursor.Number(2, 23, hour) || !cursor.Skip(':') ||
            !cursor.Number(2, 59, minute)) {
            return std::nullopt;
        }
        if (cursor.Skip(':')) {
            if (!cursor.Number(2, 59, second))
                return std::nullopt;
            if (cursor.SkipAny(".,") && !cursor.Fraction(fraction))
                return std::nullopt;
        }
        // The cursor must be used up, so trailing text after the zone makes the whole parse fail.
        if (!ZoneOffset(cursor, offset) || !cursor.AtEnd())
            return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) - DaysFromCivil(1601, 1, 1);
    // The offset is subtracted to reach UTC: 10:20+02:00 becomes 08:20. It can push a time on the
    // first day of 1601 below zero, which the next check refuses.
    const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second - offset;
    if (seconds < 0)
        return std::nullopt;
    // Four-digit years keep this product well inside 64 bits, at about 2.7e18 for the year 9999.
    return seconds * kTicksPerSecond + fraction;
}

}  // namespace engine
