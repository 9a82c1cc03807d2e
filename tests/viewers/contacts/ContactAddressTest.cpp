/*
 * Feeds tables of raw contact texts to the three address builders and compares the exact address
 * that would be opened. Mail turns every input into an address by removing or encoding characters,
 * whereas Phone and Web may refuse and return nothing. The rows are independent of each other, and
 * the trace names the input of a failing one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "viewers/contacts/ContactAddress.h"

namespace {

namespace address = velmora::ContactAddress;

struct Case {
    const char* input;
    std::optional<std::string> opened;  // none: nothing opens
};

TEST(ContactAddress, MailRemovesBlanksAndEncodesWhatCouldEndTheAddress) {
    // Blanks, tabs and line breaks are dropped, while other risky characters are percent-encoded
    // byte by byte, so the two UTF-8 bytes of an accented e become %C3%A9. The percent sign itself
    // is encoded too, giving 100%25. Even an empty input yields an address.
    const Case cases[] = {
        {"ada@velmora.test", "mailto:ada@velmora.test?subject=&body="},
        {" cleo.marsh @velmora.test ", "mailto:cleo.marsh@velmora.test?subject=&body="},
        {"a\tb@x.test", "mailto:ab@x.test?subject=&body="},
        // A header, a second recipient or a fragment cannot be smuggled in.
        {"eve@x.test?cc=all@x.test", "mailto:eve@x.test%3Fcc%3Dall@x.test?subject=&body="},
        {"eve@x.test&body=hi", "mailto:eve@x.test%26body%3Dhi?subject=&body="},
        {"eve@x.test#top", "mailto:eve@x.test%23top?subject=&body="},
        {"100%@x.test", "mailto:100%25@x.test?subject=&body="},
        {"first.last+tag@x.test", "mailto:first.last+tag@x.test?subject=&body="},
        {"\"quoted\"<x>@x.test", "mailto:%22quoted%22%3Cx%3E@x.test?subject=&body="},
        {"new\nline@x.test", "mailto:newline@x.test?subject=&body="},
        {"\x01@x.test", "mailto:%01@x.test?subject=&body="},
        {"jos\xc3\xa9@x.test", "mailto:jos%C3%A9@x.test?subject=&body="},
        {"", "mailto:?subject=&body="},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.input);
        // The expected value is dereferenced, so every mail row must hold one.
        EXPECT_EQ(address::Mail(row.input), *row.opened);
    }
}

TEST(ContactAddress, PhoneKeepsTheDigitsBehindExactlyOnePlus) {
    // Digits are collected from the whole text, so the 9 of "ext=9" joins the number and leading
    // zeros stay. Without a single digit nothing opens.
    const Case cases[] = {
        {"4930123456", "tel://+4930123456"},
        {"+49 30 1234-5699", "tel://+493012345699"},
        {"++49 (30) 123", "tel://+4930123"},
        {"0049/30;ext=9", "tel://+0049309"},
        {"call me", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(address::Phone(row.input), row.opened);
    }
}

TEST(ContactAddress, AWebLabelOpensOnlyAsHostPortPathAndQuery) {
    const Case cases[] = {
        {"www.velmora.test", "http://www.velmora.test"},
        {"help.velmora.test/", "http://help.velmora.test/"},
        {"www.velmora.test/safety", "http://www.velmora.test/safety"},
        {"https://support.velmora.test:8443/desk?lang=en", "https://support.velmora.test:8443/desk?lang=en"},
        {"HTTP://Example.test", "http://Example.test"},
        {"localhost:8080", "http://localhost:8080"},
        {"10.0.0.7/status", "http://10.0.0.7/status"},
        {"x.test/a%20b?q=1&r=a/b?c", "http://x.test/a%20b?q=1&r=a/b?c"},
        {"  www.velmora.test  ", "http://www.velmora.test"},
        // Other schemes, user info, fragments and broken parts open nothing.
        {"javascript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"ftp://files.test", std::nullopt},
        {"mailto:ada@velmora.test", std::nullopt},
        {"user:secret@evil.test", std::nullopt},
        {"good.test@evil.test", std::nullopt},
        {"x.test/page#part", std::nullopt},
        {"x.test/a b", std::nullopt},
        {"x.test/<script>", std::nullopt},
        {"x.test/%zz", std::nullopt},
        {"x.test/%4", std::nullopt},
        {"x.test:0", std::nullopt},
        {"x.test:65536", std::nullopt},
        {"x.test:", std::nullopt},
        {"-bad.test", std::nullopt},
        {"a..test", std::nullopt},
        {"300.1.1.1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"http://", std::nullopt},
        {"/just/a/path", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(address::Web(row.input), row.opened);
    }
}

}  // namespace
