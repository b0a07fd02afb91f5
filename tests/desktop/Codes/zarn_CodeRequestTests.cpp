/*
 * Checks the steps a code request passes through: item keys, dates, the body sent, and the reading
 * of the reply. A key derived from a file path names each item in the request body, and reply
 * codes come back as members under such keys. The reply's number is decoded into flags and then
 * into text for the user, while its codes are cleaned before being written to files. The tests are
 * plain functions over values, with no service or window, and compare bodies through
 * flattenJsonText() so that member order counts.
 */
#include "zarn_CodesTestSupport.h"

// For "abc" the hash is 97 * 961 + 98 * 31 + 99 = 96354. The key is decimal text, so it can be
// used as a JSON member name.
TEST (CodeRequests, ItemKeysAreTheSignedThirtyTwoBitHashOfThePath)
{
    EXPECT_EQ (itemKeyForPath ("abc"), "96354");

    for (const juce::String path : { "/home/me/Music/one.rin", "C:\\Users\\me\\songs\\a much longer name.rin", "" })
    {
        SCOPED_TRACE (path);
        // Unsigned arithmetic wraps at 2^32 by definition, where a signed sum would overflow with
        // undefined behaviour. Signedness comes in only at the final cast.
        juce::uint32 h = 0;

        // Steps by whole characters rather than bytes. The empty path never enters the loop, so
        // its key is "0".
        for (auto p = path.getCharPointer(); ! p.isEmpty();)
            h = h * 31u + (juce::uint32) p.getAndAdvance();

        EXPECT_EQ (itemKeyForPath (path), juce::String ((juce::int32) h));
    }

    // Eight letters "z" (122 each) wrap to 2384944384, which is above 2^31 - 1 and so reads as
    // -1910022912. Keys may therefore start with a minus sign, and replies must accept such names.
    EXPECT_TRUE (itemKeyForPath ("zzzzzzzz").startsWith ("-"));
}

TEST (CodeRequests, ReleaseDatesArePaddedOnlyWhenTheyHaveThreeParts)
{
    // Padding works on the parts between hyphens and checks no calendar. An empty month becomes
    // "00", and a part already longer than two digits, like "123", stays whole. With two or four
    // parts the text is left exactly as given.
    const std::pair<const char*, const char*> cases[] = {
        { "2021-3-7", "2021-03-07" },
        { "2021-03", "2021-03" },
        { "", "" },
        { "2021--5", "2021-00-05" },
        { "2021-123-4", "2021-123-04" },
        { "2021-3-7-1", "2021-3-7-1" },
    };

    for (const auto& [given, sent] : cases)
    {
        SCOPED_TRACE (given);
        IsrcRequestItem item;
        item.date = given;
        normaliseRequestDate (item);
        EXPECT_EQ (item.date, juce::String (sent));
    }
}

TEST (CodeRequests, ResponseCodesDecodeIntoTheirParts)
{
    // The flags are bits that add up: 230 gives 2 | 4 = 6 and 246 gives 2 | 4 | 8 | 16 = 30. Codes
    // 200, 300 and 0 set none, so zero flags alone doesn't tell a success from a reply that
    // couldn't be read.
    const std::pair<int, int> cases[] = {
        { 200, 0 },
        { 300, 0 },
        { 0, 0 },
        { 201, 16 },
        { 213, 4 },
        { 215, 8 },
        { 216, 8 | 16 },
        { 217, 2 },
        { 230, 2 | 4 },
        { 245, 2 | 4 | 8 },
        { 246, 2 | 4 | 8 | 16 },
    };

    for (const auto& [code, flags] : cases)
    {
        SCOPED_TRACE (code);
        EXPECT_EQ (decodeCodeResponseFlags (code), flags);
    }

    // Flag 2 has no message of its own, so it describes as empty text. The other three each add
    // their text, in rising order of the flags.
    EXPECT_EQ (describeCodeResponseFlags (2), "");
    EXPECT_EQ (describeCodeResponseFlags (4 | 8 | 16),
               "- One or more codes failed to generate. Please try again later.\n"
               "- One or more selections appear to already have codes assigned. Existing codes have been written to the selected RINs. \n"
               "Check your email for the report, and correct your RINs if there is an error.\n"
               "- The server aborted. Please try again later.\n");
}

TEST (CodeRequests, RepliesAreReadWhateverShapeTheyCome)
{
    struct Case
    {
        const char* body;
        int code;
        const char* text;
        const char* codes; // key:isrc:grid, joined by ";"
    };

    // Input that isn't a JSON object leaves the code at 0 and the lists empty. In the object
    // cases, text is read as a number up to the first other character ("  -12abc" gives -12), too
    // large a value stops at the int maximum, and true counts as 1. Codes given as an array or as
    // text are ignored, while a member that isn't an object keeps its key with both codes empty.
    const Case cases[] = {
        { "", 0, "", "" },
        { "{not json", 0, "", "" },
        { "[1, 2]", 0, "", "" },
        { R"({"response_code": 215, "response_text": "done", "codes": {"-5": {"isrc": "USAB12100001"}, "7": {"grid": 12}}})",
          215, "done", "-5:USAB12100001:;7::12" },
        { R"({"response_code": "  -12abc", "codes": [{"isrc": "X"}]})", -12, "", "" },
        { R"({"response_code": "99999999999999", "codes": "none"})", std::numeric_limits<int>::max(), "", "" },
        { R"({"response_code": true, "codes": {"1": "flat"}})", 1, "", "1::" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.body);
        CodeGenerationResult result;
        result.parse (c.body);
        EXPECT_EQ (result.responseCode, c.code);
        EXPECT_EQ (result.responseText, juce::String (c.text));

        // Joining the codes into one string checks their number, their order and their three
        // fields in a single comparison.
        juce::StringArray codes;

        for (const auto& code : result.codes)
            codes.add (code.key + ":" + code.isrc + ":" + code.grid);

        EXPECT_EQ (codes.joinIntoString (";"), juce::String (c.codes));
    }
}

TEST (CodeRequests, OnlyWellFormedCodesAreWritten)
{
    struct Case
    {
        const char* isrc;
        const char* grid;
        const char* writtenIsrc;
        const char* writtenGrid;
        bool malformed;
    };

    // Hyphens go and letters become upper case, and a leading note such as "ISRC found:" is
    // dropped. Empty text and a bare "confirmed" mean there is no code, which isn't malformed. The
    // GRid ending in X differs from the accepted one only in its last character, so that character
    // is checked against the rest. One bad code sets the flag without discarding a good one beside
    // it.
    const Case cases[] = {
        { "USAB12100001", "", "USAB12100001", "", false },
        { "ISRC found:USAB12100001", "confirmed", "USAB12100001", "", false },
        { "confirmed", "GRid found:A1-2425G-ABC1234002-M", "", "A12425GABC1234002M", false },
        { "us-ab1-21-00001", "A1-2425g-abc1234002-m", "USAB12100001", "A12425GABC1234002M", false },
        { "", "", "", "", false },
        { "USAB1210000", "", "", "", true },
        { "<script>", "A1-2425G-ABC1234002-X", "", "", true },
        { "USAB12100001", "not a grid", "USAB12100001", "", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.isrc) + " / " + c.grid);
        const auto codes = CodesToWrite::from ({ "1", c.isrc, c.grid });
        EXPECT_EQ (codes.isrc, juce::String (c.writtenIsrc));
        EXPECT_EQ (codes.grid, juce::String (c.writtenGrid));
        EXPECT_EQ (codes.malformed, c.malformed);
    }
}

TEST (CodeRequests, BodiesOfBothKindsCarryTheirFieldsInOrder)
{
    IsrcRequestItem first;
    first.key = "1";
    first.title = "One";
    first.main_artist = "Band";
    first.date = "2021-03-07";
    first.duration = "00:03:00";
    first.identifier = "USAB12100001";
    first.sequence_number = "1";
    first.authorizing_user = "17";

    // Copied after the first item is filled in, so only the fields changed below differ. Emptying
    // the identifier and the sequence number shows how each body treats a missing value.
    IsrcRequestItem second = first;
    second.key = "-2";
    second.title = "Two";
    second.identifier = {};
    second.sequence_number = {};
    second.work_identifier = "T-123.456.789-0";

    CodeRequest request;
    request.items = { first, second };
    request.title = "Album";
    request.main_artist = "Band";
    request.authorizing_user = "17";

    request.codeType = 1;
    EXPECT_EQ (request.modelPath(), "codes/isrc/batch");
    EXPECT_TRUE (request.makeBody().containsChar ('\n'));
    // An empty identifier is left out of the second item, whereas an empty version or
    // work_identifier is still sent as "". Sequence numbers have no place in this body, even for
    // the item that has one.
    EXPECT_EQ (flattenJsonText (request.makeBody().toStdString()),
               juce::StringArray ({ "/1/title=\"One\"", "/1/version=\"\"", "/1/main_artist=\"Band\"", "/1/date=\"2021-03-07\"",
                                    "/1/duration=\"00:03:00\"", "/1/medium=\"SoundRecording\"", "/1/work_identifier=\"\"",
                                    "/1/authorizing_user=\"17\"", "/1/identifier=\"USAB12100001\"",
                                    "/-2/title=\"Two\"", "/-2/version=\"\"", "/-2/main_artist=\"Band\"", "/-2/date=\"2021-03-07\"",
                                    "/-2/duration=\"00:03:00\"", "/-2/medium=\"SoundRecording\"",
                                    "/-2/work_identifier=\"T-123.456.789-0\"", "/-2/authorizing_user=\"17\"" }));

    // The body is built from the request's current fields at each call, so the same request serves
    // for the other kinds.
    request.codeType = 2;
    request.sequenced = true;
    EXPECT_EQ (request.modelPath(), "codes/grid");
    const auto sequenced = flattenJsonText (request.makeBody().toStdString());
    EXPECT_EQ (sequenced[0], "/title=\"Album\"");
    EXPECT_EQ (sequenced[1], "/main_artist=\"Band\"");
    EXPECT_EQ (sequenced[2], "/sequenced_release=\"true\"");
    EXPECT_EQ (sequenced[3], "/issuer_name=\"Keltrowe, Inc.\"");
    EXPECT_EQ (sequenced[4], "/version=\"\"");
    EXPECT_EQ (sequenced[5], "/authorizing_user=\"17\"");
    EXPECT_TRUE (sequenced.contains ("/sequenced_resources/resource_groups[0]/1/sequence_number=\"1\""));
    // Unlike the empty identifier, an empty sequence number is still written when the release is
    // sequenced.
    EXPECT_TRUE (sequenced.contains ("/sequenced_resources/resource_groups[0]/-2/sequence_number=\"\""));

    request.sequenced = false;
    const auto unsequenced = flattenJsonText (request.makeBody().toStdString());
    EXPECT_EQ (unsequenced[2], "/sequenced_release=\"false\"");
    EXPECT_TRUE (unsequenced.contains ("/unsequenced_resources[0]/1/title=\"One\""));
    EXPECT_FALSE (unsequenced.joinIntoString ("\n").contains ("sequence_number"));
    // The leading slash matters: "unsequenced_resources" also contains "sequenced_resources", but
    // not directly after a slash.
    EXPECT_FALSE (unsequenced.joinIntoString ("\n").contains ("/sequenced_resources"));

    request.codeType = 0;
    EXPECT_EQ (request.makeBody(), "");
}
