/*
 * Checks how structs declared with the ENGINE_JSON_RECORD macros are read from and written to
 * JSON. Reading is lenient inside a document: a field whose value is missing or of the wrong kind
 * keeps its default while the rest still loads. It is strict about the document as a whole:
 * malformed text, a wrong top-level kind or too deep nesting makes Parse return false and leaves
 * the output untouched. Most tests parse a small text and compare the record written back, so the
 * field order and number format of the writer are part of what they expect.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace {

using engine::Color;
using engine::json::Json;

// Read and written as its number, not its name: "Second" as a string is refused, while 99 is kept
// although no enumerator has that value.
enum class Kind : std::int32_t { None = 0, First = 1, Second = 2 };

// Serves as nested record, list element and optional. Its defaults, 5 and "inner", appear in the
// expected texts, so changing them breaks those cases. It has to stay an aggregate, because tests
// build it as Inner{1, "a"}.
struct Inner {
    std::int32_t v = 5;
    std::string label = "inner";
    ENGINE_JSON_RECORD(Inner, v, label)
};

// One field of every supported kind, each with a default that differs from the type's zero so
// that "kept the default" and "reset to zero" can be told apart.
struct Sample {
    std::int32_t i = 11;
    std::int64_t l = 12;
    float f = 1.25f;
    double d = 2.5;
    bool b = true;
    std::string s = "dflt";
    Kind e = Kind::First;
    std::vector<std::int32_t> list{7};
    std::vector<Inner> records;
    Inner inner;
    glm::vec2 p2{1.0f, 2.0f};
    glm::vec3 p3{1.0f, 2.0f, 3.0f};
    // The identity has w = 1, which is why a quaternion given only y = 0.5 is written back with w
    // 1.0: missing components keep their default one by one.
    glm::quat q = engine::IdentityRotation();
    Color c{0.5f, 0.5f, 0.5f, 1.0f};
    ENGINE_JSON_RECORD(Sample, i, l, f, d, b, s, e, list, records, inner, p2, p3, q, c)
};

// One row of the table: each row parses a document with at most one key, so an unexpected result
// points to a single rule.
struct FieldCase {
    const char* key;
    const char* value;     // the JSON value given for the key ("" = key missing)
    const char* expected;  // the field as written afterwards
};

// How every field kind reads good values, missing keys, null, wrong kinds and out-of-range numbers.
const FieldCase kFieldCases[] = {
    {"i", "42", "42"},
    {"i", "-7", "-7"},
    {"i", "2147483647", "2147483647"},
    {"i", "2147483648", "11"},
    {"i", "-2147483649", "11"},
    {"i", "3.7", "11"},
    {"i", "3.0", "11"},
    {"i", "\"5\"", "11"},
    {"i", "true", "11"},
    {"i", "null", "11"},
    {"i", "", "11"},
    {"l", "9007199254740993", "9007199254740993"},
    {"l", "-9223372036854775808", "-9223372036854775808"},
    {"l", "18446744073709551615", "12"},
    {"f", "1.5", "1.5"},
    {"f", "2", "2.0"},
    {"f", "-0.1", "-0.1"},
    {"f", "1e39", "1.25"},
    {"f", "\"1.5\"", "1.25"},
    {"f", "null", "1.25"},
    {"d", "1e300", "1e+300"},
    {"d", "false", "2.5"},
    {"b", "false", "false"},
    {"b", "0", "true"},
    {"b", "\"false\"", "true"},
    {"b", "null", "true"},
    {"s", "\"x y\"", "\"x y\""},
    {"s", "\"\"", "\"\""},
    {"s", "5", "\"dflt\""},
    {"s", "{}", "\"dflt\""},
    {"s", "null", "\"dflt\""},
    {"e", "2", "2"},
    {"e", "99", "99"},
    {"e", "1.5", "1"},
    {"e", "\"Second\"", "1"},
    {"list", "[1,2]", "[1,2]"},
    {"list", "[]", "[]"},
    {"list", "[1,\"x\",null,3]", "[1,0,0,3]"},
    {"list", "{}", "[7]"},
    {"list", "null", "[7]"},
    {"list", "5", "[7]"},
    {"records", "[{\"v\":1},null,{\"label\":\"b\",\"v\":2.5}]",
     "[{\"v\":1,\"label\":\"inner\"},{\"v\":5,\"label\":\"inner\"},{\"v\":5,\"label\":\"b\"}]"},
    {"inner", "{\"v\":1,\"extra\":[1,2],\"label\":\"a\"}", "{\"v\":1,\"label\":\"a\"}"},
    {"inner", "{\"v\":\"x\"}", "{\"v\":5,\"label\":\"inner\"}"},
    {"inner", "[]", "{\"v\":5,\"label\":\"inner\"}"},
    {"inner", "null", "{\"v\":5,\"label\":\"inner\"}"},
    {"p2", "{\"x\":3,\"y\":4}", "{\"x\":3.0,\"y\":4.0}"},
    {"p2", "{\"y\":4}", "{\"x\":1.0,\"y\":4.0}"},
    {"p2", "[3,4]", "{\"x\":1.0,\"y\":2.0}"},
    {"p3", "{\"x\":0.5,\"y\":null,\"z\":\"1\"}", "{\"x\":0.5,\"y\":2.0,\"z\":3.0}"},
    {"q", "{\"x\":0,\"y\":1,\"z\":0,\"w\":0}", "{\"x\":0.0,\"y\":1.0,\"z\":0.0,\"w\":0.0}"},
    {"q", "{\"y\":0.5}", "{\"x\":0.0,\"y\":0.5,\"z\":0.0,\"w\":1.0}"},
    {"c", "{\"r\":1,\"g\":0,\"b\":0,\"a\":0.25}", "{\"r\":1.0,\"g\":0.0,\"b\":0.0,\"a\":0.25}"},
    {"c", "\"#ff0000\"", "{\"r\":0.5,\"g\":0.5,\"b\":0.5,\"a\":1.0}"},
};

// Ranges are tested at their edges: 2147483647 fits i, but 2147483648 does not and leaves 11. An
// integer field refuses 3.0 because it is written as a fraction, whereas a float field accepts 2.
// The value 9007199254740993 is 2^53 + 1, which would lose its last digit if read through a
// double. Bad list elements do not shorten the list: in [1,"x",null,3] they become 0, and in a
// list of records they become a default record.
TEST(JsonRecord, EachFieldKindReadsOnlyValuesOfItsKind) {
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(std::string(c.key) + " <- " + (*c.value ? c.value : "(missing)"));
        // Wraps the value into a one-key object, for example {"i":42}; an empty value gives {} and
        // so tests the missing key.
        const std::string text = *c.value ? std::string("{\"") + c.key + "\":" + c.value + "}" : "{}";
        Sample sample;
        sample.i = -1;  // Parse starts from a fresh record, not from what `out` held
        ASSERT_TRUE(engine::json::Parse(text, sample));
        EXPECT_EQ(engine::json::ToJson(sample)[c.key].dump(), c.expected);
        // Reading another key must leave i at its default. A result of 11 rather than the -1 set
        // above also shows that the record was rebuilt.
        if (std::string(c.key) != "i") {
            EXPECT_EQ(sample.i, 11);
        }
    }
}

TEST(JsonRecord, UnknownKeysAreIgnoredAndKnownOnesStillRead) {
    Sample sample;
    // Keys match exactly: "I" differs in case, "s " has a trailing space, and the i inside "zzz"
    // belongs to another object. None of them may reach the fields.
    ASSERT_TRUE(engine::json::Parse(R"({"zzz":{"i":1},"I":3,"i":4,"s ":"no","s":"yes"})", sample));
    EXPECT_EQ(sample.i, 4);
    EXPECT_EQ(sample.s, "yes");
}

// The field names are deliberately out of alphabetical order, so a writer that sorts its keys
// would fail. The float 0.1f must come out as 0.1, not with the extra digits it gains when widened
// to double.
struct Ordered {
    std::string zeta = "z";
    std::int32_t alpha = 1;
    std::vector<bool> flags{true, false};
    float mid = 0.1f;
    ENGINE_JSON_RECORD(Ordered, zeta, alpha, flags, mid)
};

TEST(JsonRecord, WritesFieldsInDeclarationOrder) {
    Ordered record;
    EXPECT_EQ(engine::json::ToString(record), R"({"zeta":"z","alpha":1,"flags":[true,false],"mid":0.1})");

    // Reading keys in another order changes nothing about the written order.
    ASSERT_TRUE(engine::json::Parse(R"({"mid":2.5,"alpha":3,"zeta":"a"})", record));
    EXPECT_EQ(engine::json::ToString(record), R"({"zeta":"a","alpha":3,"flags":[true,false],"mid":2.5})");
}

// A record with no fields at all, to show that the macro accepts an empty list and writes {}.
struct EmptyBase {
    ENGINE_JSON_RECORD(EmptyBase)
};

// The base adds nothing, so the output must hold the derived field alone, without a stray entry
// for the base.
struct FromEmptyBase : EmptyBase {
    std::int32_t value = 0;
    ENGINE_JSON_RECORD_DERIVED(FromEmptyBase, EmptyBase, value)
};

struct Base {
    std::string name;
    std::int32_t id = -1;
    ENGINE_JSON_RECORD(Base, name, id)
};

// Names its base in the macro so that inherited fields are read and written too, ahead of its own.
struct Derived : Base {
    bool flag = false;
    ENGINE_JSON_RECORD_DERIVED(Derived, Base, flag)
};

// A record may also take its base's form unchanged.
struct SameFields : Base {};

TEST(JsonRecord, BaseRecordFieldsComeFirstAndRead) {
    FromEmptyBase fromEmpty;
    ASSERT_TRUE(engine::json::Parse(R"({"value":3})", fromEmpty));
    EXPECT_EQ(fromEmpty.value, 3);
    EXPECT_EQ(engine::json::ToString(fromEmpty), R"({"value":3})");
    EXPECT_EQ(engine::json::ToString(EmptyBase{}), "{}");

    Derived derived;
    // The keys arrive in reverse order, yet the text written below puts the base fields first.
    ASSERT_TRUE(engine::json::Parse(R"({"flag":true,"id":7,"name":"n"})", derived));
    EXPECT_EQ(derived.name, "n");
    EXPECT_EQ(derived.id, 7);
    EXPECT_TRUE(derived.flag);
    EXPECT_EQ(engine::json::ToString(derived), R"({"name":"n","id":7,"flag":true})");

    SameFields same;
    ASSERT_TRUE(engine::json::Parse(R"({"id":9})", same));
    EXPECT_EQ(same.id, 9);
    EXPECT_EQ(engine::json::ToString(same), R"({"name":"","id":9})");
}

TEST(JsonRecord, RoundTripKeepsEveryValue) {
    Sample sample;
    sample.i = -3;
    sample.l = 1LL << 40;
    sample.f = 3.14159f;
    sample.d = 1.0 / 3.0;
    sample.b = false;
    sample.s = "é \"quoted\" \n";
    sample.e = Kind::Second;
    sample.list = {1, 2, 3};
    sample.records = {Inner{1, "a"}, Inner{2, "b"}};
    sample.inner = Inner{9, "x"};
    sample.p2 = {-1.5f, 0.0f};
    sample.p3 = {1e-7f, 3.0e38f, -2.0f};
    // The glm constructor takes w first, so this is w 0.5, x 0.5, y -0.5, z 0.5; the negative y
    // would reveal swapped components.
    sample.q = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
    sample.c = {0.1f, 0.2f, 0.3f, 0.4f};

    Sample back;
    ASSERT_TRUE(engine::json::Parse(engine::json::ToString(sample), back));
    // Comparing the texts covers every field at once; the exact comparisons below make sure that a
    // loss in writing does not hide on both sides.
    EXPECT_EQ(engine::json::ToString(back), engine::json::ToString(sample));
    EXPECT_EQ(back.f, sample.f);
    EXPECT_EQ(back.d, sample.d);
    EXPECT_EQ(back.p3, sample.p3);
    EXPECT_EQ(back.q, sample.q);
    EXPECT_EQ(back.c, sample.c);
    EXPECT_EQ(back.records[1].label, "b");
}

TEST(JsonRecord, MalformedTextIsRefusedWithoutThrowingAndLeavesOutUntouched) {
    // Unclosed brackets at a depth that could exhaust the stack of a recursive parser; the case
    // must end in a plain false.
    const std::string deep(100000, '[');
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "{\"i\":}",
        "{\"i\":1,}",
        "{} trailing",
        "nul",
        "{'i':1}",
        "{\"s\":\"\xff\xfe\"}",
        "{\"s\":\"\\ud800\"}",
        "{\"s\":\"unterminated}",
        std::string("{\"i\":1\0}", 8),
        deep,
        deep + std::string(100000, ']'),  // valid JSON, but not an object
        "[]",
        "null",
        "42",
        "\"text\"",
    };
    for (const std::string& text : cases) {
        // Cut to 40 characters because the deep cases are 100,000 or more long and would flood a
        // failure report.
        SCOPED_TRACE(text.substr(0, 40));
        Sample sample;
        sample.i = 99;
        // Starts as true so that the check below fails as well if Parse throws before assigning.
        bool parsed = true;
        EXPECT_NO_THROW(parsed = engine::json::Parse(text, sample));
        EXPECT_FALSE(parsed);
        EXPECT_EQ(sample.i, 99);
    }
}

// Depth counts brackets, so a depth of 2 gives [[]].
std::string NestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A depth of 2 gives {"a":{"a":1}}; the innermost number adds no level.
std::string NestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
}

// The limit is 128 levels, with arrays and objects counted together: an object around 128 arrays
// makes 129 and is refused. Closing a bracket gives its level back, so two siblings of 127 inside
// one array reach only 128. Brackets inside strings do not count, and the escape cases check that
// the end of a string is found correctly after \" and \\.
TEST(JsonDocument, NestingDeeperThanTheLimitIsRefused) {
    const std::string brackets(1000, '[');
    const struct {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"arrays at the limit", NestedArrays(128), true},
        {"arrays one level past it", NestedArrays(129), false},
        {"arrays 10,000 deep", NestedArrays(10000), false},
        {"objects at the limit", NestedObjects(128), true},
        {"objects one level past it", NestedObjects(129), false},
        {"an array past the limit inside an object", "{\"a\":" + NestedArrays(128) + "}", false},
        {"brackets inside a string", "[\"" + brackets + "\"]", true},
        {"brackets after an escaped quote", "[\"\\\"" + brackets + "\"]", true},
        {"brackets after an escaped backslash", "[\"\\\\\",\"" + brackets + "\"]", true},
        {"siblings each at the limit", "[" + NestedArrays(127) + "," + NestedArrays(127) + "]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json document = engine::json::ParseDocument(c.text);
        EXPECT_EQ(!document.is_discarded(), c.accepted);
        if (c.accepted) {
            // The texts contain no spaces, so the compact output must equal the input, which shows
            // that nothing was dropped on the way.
            EXPECT_EQ(engine::json::Dump(document), c.text);
        }
    }
}

TEST(JsonDocument, ARecordIsNotReadFromADocumentNestedTooDeep) {
    Sample sample;
    EXPECT_FALSE(engine::json::Parse("{\"list\":" + NestedArrays(10000) + "}", sample));
    EXPECT_EQ(sample.list, std::vector<std::int32_t>{7});
    // The object, the list and 126 inner arrays make exactly 128 levels, so the text is accepted.
    // The list's one element is an array rather than a number and therefore becomes 0.
    EXPECT_TRUE(engine::json::Parse("{\"list\":[" + NestedArrays(126) + "]}", sample));
    EXPECT_EQ(sample.list, std::vector<std::int32_t>{0});
}

// Optional fields: "absent" must stay distinguishable from an empty or default value.
struct WithOptionals {
    std::optional<std::string> text;
    // A default other than empty separates two cases: a missing key keeps 9, while an explicit
    // null clears the field.
    std::optional<std::int32_t> number = 9;
    std::optional<Inner> inner;
    std::vector<std::optional<std::string>> list;
    ENGINE_JSON_RECORD(WithOptionals, text, number, inner, list)
};

// A value of the wrong kind acts like a missing key, so "x" leaves number at 9 and 5 leaves text
// empty. List elements start out empty, so a 3 among strings turns into null but keeps its place.
TEST(JsonRecord, OptionalFieldsAreEmptyWhenMissingOrNullAndKeepTheirValueOtherwise) {
    const struct {
        const char* json;
        const char* written;
    } cases[] = {
        {R"({})", R"({"text":null,"number":9,"inner":null,"list":[]})"},
        {R"({"text":null,"number":null})", R"({"text":null,"number":null,"inner":null,"list":[]})"},
        {R"({"text":"","number":0})", R"({"text":"","number":0,"inner":null,"list":[]})"},
        {R"({"text":5,"number":"x"})", R"({"text":null,"number":9,"inner":null,"list":[]})"},
        {R"({"inner":{"v":1}})", R"({"text":null,"number":9,"inner":{"v":1,"label":"inner"},"list":[]})"},
        {R"({"inner":[]})", R"({"text":null,"number":9,"inner":null,"list":[]})"},
        {R"({"list":["a",null,3]})", R"({"text":null,"number":9,"inner":null,"list":["a",null,null]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        WithOptionals record;
        ASSERT_TRUE(engine::json::Parse(c.json, record));
        const std::string written = engine::json::ToString(record);
        EXPECT_EQ(written, c.written);
        // Reads the written text into a new record. This matters most for a cleared number: it has
        // to be written as null, since leaving the key out would bring back the 9.
        WithOptionals back;
        ASSERT_TRUE(engine::json::Parse(written, back));
        EXPECT_EQ(engine::json::ToString(back), written);
    }
}

TEST(JsonRecord, TopLevelListsAndValuesParseByTheirOwnKind) {
    std::vector<Inner> list;
    ASSERT_TRUE(engine::json::Parse(R"([{"v":1},{"v":2}])", list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].v, 2);
    // An object is refused where a list is expected, and the two elements read before stay.
    EXPECT_FALSE(engine::json::Parse(R"({"v":1})", list));
    EXPECT_EQ(list.size(), 2u);

    std::int32_t number = 4;
    // Inside a record a wrong kind merely keeps the default, but at the top level it makes the
    // whole parse fail.
    EXPECT_FALSE(engine::json::Parse("4.5", number));
    EXPECT_EQ(number, 4);
    EXPECT_TRUE(engine::json::Parse("-8", number));
    EXPECT_EQ(number, -8);
}

TEST(JsonRecord, WritingNeverThrowsOnTextThatIsNotUtf8) {
    Sample sample;
    // The byte 0xff cannot occur in UTF-8. The writer must still produce text that Parse accepts,
    // though the string need not come back unchanged.
    sample.s = "bad \xff byte";
    std::string text;
    EXPECT_NO_THROW(text = engine::json::ToString(sample));
    Sample back;
    EXPECT_TRUE(engine::json::Parse(text, back));
    EXPECT_NE(back.s, "dflt");
}

TEST(JsonRecord, NlohmannConversionsUseTheSameLenientRules) {
    const Json document = Json::parse(R"({"i":"not a number","s":"ok"})");
    Sample sample;
    // Goes through the library's own get instead of engine::json::Parse; a wrong kind must not
    // raise the library's type error here either.
    EXPECT_NO_THROW(sample = document.get<Sample>());
    EXPECT_EQ(sample.i, 11);
    EXPECT_EQ(sample.s, "ok");

    const Json written = sample;
    // An object with sorted keys would begin with "b", so finding "i" first shows that Json keeps
    // the order of declaration.
    EXPECT_EQ(written.begin().key(), "i");
    EXPECT_EQ(written["s"], "ok");
}

}  // namespace
