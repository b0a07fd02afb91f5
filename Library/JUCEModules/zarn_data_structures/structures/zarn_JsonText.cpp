/*
 * Turns JSON text into juce::var values in one forward pass over its UTF-8 bytes. parse() and
 * parseValue() each make a JsonReader for a single text; its read() checks the size and
 * readValue() then loops over the values. The helpers advance position, and on an error they store
 * a message through fail() and return false up to read(), which sets the result to void. Memory
 * cost is charged before a container or string value is built. A ScopedValueBudget adds a limit
 * shared by all texts parsed on its thread while it stands.
 */
namespace zarn
{
namespace
{
// Reads JSON with an explicit stack of open arrays and objects, so nesting costs no
// recursion, and charges every value an estimate of what it costs in memory.
class JsonReader
{
public:
    // The reader points into the text's own storage, so the text must outlive it. A text of 1,000
    // bytes gets a budget of 1,048,576 + 16 * 1,000 = 1,064,576.
    JsonReader (const juce::String& text, int maxDepthToUse)
        : start (text.toRawUTF8()),
          position (start),
          end (start + text.getNumBytesAsUTF8()),
          maxDepth (maxDepthToUse),
          budget (JsonText::expansionAllowance + JsonText::maxExpansion * (size_t) (end - start))
    {
    }

    juce::Result read (bool containerOnly, juce::var& result)
    {
        result = juce::var();

        if ((size_t) (end - start) > JsonText::maxTextBytes)
            return juce::Result::fail ("The JSON text is too large");

        skipWhitespace();

        // For parse(), blank text is a success that leaves void; this check also ensures the next
        // one has a byte to look at. With containerOnly false, blank text fails in readValue().
        if (containerOnly && position == end)
            return juce::Result::ok();

        if (containerOnly && *position != '{' && *position != '[')
            fail ("Expected '{' or '['");
        else if (readValue (result))
            return juce::Result::ok();

        result = juce::var();
        return juce::Result::fail (error);
    }

private:
    // Estimates of what a value costs: the var with its share of the array's spare room,
    // the array or object behind it, a string's text.
    static constexpr size_t valueCost = 24, memberCost = 32, containerCost = 64, textCost = 32;

    // An array or object whose closing bracket has not been reached yet; open holds these from the
    // outermost to the innermost.
    struct Open
    {
        juce::var value;
        bool isObject = false;
        // Set by readName() before the member's value is read, and used when that value is
        // complete. Arrays leave it unset.
        juce::Identifier name;
        int members = 0;
    };

    const char* const start;
    const char* position;
    const char* const end;
    const int maxDepth;
    const size_t budget;
    size_t used = 0;
    std::vector<Open> open;
    // Holds the last name or string read. The next readString() clears it, so callers must take
    // its contents first.
    std::string buffer;
    juce::String error;

    // Returns false in all cases, so callers can write "return fail (...)" or "check || fail
    // (...)". The place is worked out by rescanning from the start, which costs time only on
    // failure. Continuation bytes don't add a column. In "[1,", a line break and " x]", the x is
    // reported as 2:2.
    bool fail (const juce::String& message)
    {
        int line = 1, column = 1;

        for (auto* p = start; p < position; ++p)
        {
            if (*p == '\n')
            {
                ++line;
                column = 1;
            }
            else if ((*p & 0xc0) != 0x80)
            {
                ++column;
            }
        }

        error = juce::String (line) + ":" + juce::String (column) + ": error: " + message;
        return false;
    }

    bool charge (size_t cost)
    {
        // Nothing is given back, so values later replaced under a repeated name still count.
        used += cost;

        return used <= budget || fail ("The JSON text holds more values than its size allows");
    }

    // Each value also counts against the budget of the document the text comes from, if any.
    bool chargeValue (size_t cost)
    {
        // The text's own budget is checked first; a value it refuses takes nothing from the shared
        // one.
        return charge (cost) && (JsonText::takeValues (1) || fail ("The document holds more values than its size allows"));
    }

    static bool isWhitespace (char c) { return c == ' ' || (c >= 9 && c <= 13); }
    static bool isDigit (char c) { return c >= '0' && c <= '9'; }

    void skipWhitespace()
    {
        while (position < end && isWhitespace (*position))
            ++position;
    }

    // Moves on only when the character is there. It doesn't skip whitespace, so callers do that
    // first where it is allowed.
    bool match (char c)
    {
        if (position < end && *position == c)
        {
            ++position;
            return true;
        }

        return false;
    }

    bool matchWord (const char* word)
    {
        const auto length = strlen (word);

        // The length test must come first, or memcmp() could read past the end of the text.
        if ((size_t) (end - position) < length || memcmp (position, word, length) != 0)
            return false;

        position += length;
        return true;
    }

    // The outer loop reads a value or opens a container; the inner loop stores finished values.
    // For {"a": [1, 2]}, the object is pushed and the name a read, then the array is pushed and 1
    // added. The comma leads back out for 2, the ']' turns the array into value, which is stored
    // as a, and the '}' does the same for the object. With nothing left open, that object is the
    // result.
    bool readValue (juce::var& result)
    {
        for (;;)
        {
            juce::var value;
            skipWhitespace();

            if (position == end)
                return fail ("Unexpected end of the text");

            if (*position == '{' || *position == '[')
            {
                if (! openContainer (*position++ == '{'))
                    return false;

                skipWhitespace();

                // An empty container is finished at once and handed on below like a scalar.
                // Otherwise the outer loop reads its first item, for an object after its name.
                if (! match (closing()))
                {
                    if (open.back().isObject && ! readName())
                        return false;

                    continue;
                }

                value = closeContainer();
            }
            else if (! readScalar (value))
            {
                return false;
            }

            // Hands the value to the open container, closing every container that ends here.
            for (;;)
            {
                // The outermost value is complete, and reading stops here without looking at what
                // follows it.
                if (open.empty())
                {
                    result = std::move (value);
                    return true;
                }

                // The reference is valid only until open changes, so it is fetched anew on each
                // pass and not used after closeContainer().
                auto& container = open.back();

                if (container.isObject)
                    container.value.getDynamicObject()->setProperty (container.name, value);
                else
                    container.value.getArray()->add (std::move (value));

                skipWhitespace();

                if (match (','))
                {
                    skipWhitespace();

                    // In "[1,]" the bracket matches right after the comma, so control falls
                    // through to closeContainer() and the trailing comma is accepted.
                    if (! match (closing()))
                    {
                        if (container.isObject && ! readName())
                            return false;

                        break;
                    }
                }
                else if (! match (closing()))
                {
                    return fail (container.isObject ? "Expected ',' or '}'" : "Expected ',' or ']'");
                }

                value = closeContainer();
            }
        }
    }

    char closing() const { return open.back().isObject ? '}' : ']'; }

    bool openContainer (bool isObject)
    {
        // With a maxDepth of 64, the 65th nested container is refused. The limit matters even
        // though reading doesn't recurse, because freeing nested vars does.
        if ((int) open.size() >= maxDepth)
            return fail ("The JSON text is nested too deeply");

        if (! chargeValue (valueCost + containerCost))
            return false;

        Open container;
        container.isObject = isObject;
        container.value = isObject ? juce::var (new juce::DynamicObject()) : juce::var (juce::Array<juce::var>());
        open.push_back (std::move (container));
        return true;
    }

    juce::var closeContainer()
    {
        // The value is moved out before pop_back() destroys the entry that held it.
        auto value = std::move (open.back().value);
        open.pop_back();
        return value;
    }

    // A member's name in double quotes and its colon.
    bool readName()
    {
        auto& container = open.back();

        if (! match ('"'))
            return fail ("Expected a property name in double-quotes");

        if (! readString ('"'))
            return false;

        // A juce::Identifier must not be empty. This also catches a name made only of escaped
        // NULs, which readUnicodeEscape() drops.
        if (buffer.empty())
            return fail ("Invalid property name");

        // Counts names as they are read, repeated ones included: the 10,000th is accepted and the
        // next refused.
        if (++container.members > JsonText::maxObjectMembers)
            return fail ("An object holds too many members");

        // Names are pooled, so a repeated one costs only its place in the object.
        if (! charge (memberCost + buffer.size()))
            return false;

        container.name = juce::Identifier (juce::String::fromUTF8 (buffer.data(), (int) buffer.size()));
        skipWhitespace();
        return match (':') || fail ("Expected ':'");
    }

    bool readScalar (juce::var& value)
    {
        // readValue() has already made sure that a byte is left here.
        const auto c = *position;

        if (! chargeValue (valueCost))
            return false;

        if (c == '"' || c == '\'')
        {
            ++position;

            // A string of three bytes costs 24 for the value and 32 + 3 for its text, 59 in all;
            // an empty one costs only the 24.
            if (! readString (c) || ! charge (buffer.empty() ? 0 : textCost + buffer.size()))
                return false;

            value = juce::String::fromUTF8 (buffer.data(), (int) buffer.size());
            return true;
        }

        if (c == '-')
        {
            ++position;
            // Whitespace after the minus sign is accepted, so "- 5" reads as -5.
            skipWhitespace();
            return readNumber (true, value);
        }

        if (isDigit (c))
            return readNumber (false, value);

        // For null, value is left as it was made, which is void.
        if (matchWord ("true"))
            value = true;
        else if (matchWord ("false"))
            value = false;
        else if (! matchWord ("null"))
            return fail ("Syntax error");

        return true;
    }

    // Finds the end of the number and checks its form and length first, and converts only after
    // that. A point or an exponent makes it a double, even when its value is whole, as in 5.0.
    bool readNumber (bool isNegative, juce::var& value)
    {
        const auto* numberStart = position;

        if (position == end || ! isDigit (*position))
            return fail ("Syntax error in number");

        int wholeDigits = 0, exponentDigits = 0;
        bool isDouble = false;

        for (; position < end && isDigit (*position); ++position)
            ++wholeDigits;

        if (match ('.'))
        {
            isDouble = true;

            while (position < end && isDigit (*position))
                ++position;
        }

        if (position < end && (*position == 'e' || *position == 'E'))
        {
            isDouble = true;
            ++position;

            if (position < end && (*position == '+' || *position == '-'))
                ++position;

            for (; position < end && isDigit (*position); ++position)
                ++exponentDigits;

            // JUCE's parser reads no number from an exponent without digits.
            if (exponentDigits == 0)
                return fail ("Syntax error in number");
        }

        // A number must end at whitespace, a comma, a closing bracket or the end of the text, so
        // "12ab" is refused rather than read as 12.
        if (position < end && ! isWhitespace (*position) && *position != ',' && *position != '}' && *position != ']')
            return fail ("Syntax error in number");

        // Must come before the conversion: 18 digits always fit in an int64, while 19 may not.
        // Doubles may have more whole digits, within the length limit.
        if (position - numberStart > JsonText::maxNumberLength || exponentDigits > 4 || (! isDouble && wholeDigits > 18))
            return fail ("A number is too long to read");

        if (isDouble)
        {
            auto digits = juce::CharPointer_UTF8 (numberStart);
            const auto number = juce::CharacterFunctions::readDoubleValue (digits);
            value = isNegative ? -number : number;
            return true;
        }

        juce::int64 number = 0;

        for (auto* p = numberStart; p < position; ++p)
            number = number * 10 + (*p - '0');

        const auto signedNumber = isNegative ? -number : number;
        // The shift tests the size without the sign: 2147483647 becomes an int and 2147483648 an
        // int64. -2147483648 also becomes an int64, although an int could hold it.
        value = (number >> 31) != 0 ? juce::var (signedNumber) : juce::var ((int) signedNumber);
        return true;
    }

    // Reads four bytes, so the caller must check that they are there. "00e9" gives 233; any
    // character that is no hex digit gives -1.
    static int hexValue (const char* text)
    {
        int result = 0;

        for (int i = 0; i < 4; ++i)
        {
            const auto digit = juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) text[i]);

            if (digit < 0)
                return -1;

            result = (result << 4) | digit;
        }

        return result;
    }

    void append (juce::juce_wchar character)
    {
        // A character takes at most four bytes in UTF-8, so the zeros left over end the text for
        // the += below.
        char bytes[8] = {};
        juce::CharPointer_UTF8 (bytes).write (character);
        buffer += bytes;
    }

    bool readUnicodeEscape()
    {
        if (end - position < 4 || hexValue (position) < 0)
            return fail ("Syntax error in unicode escape sequence");

        auto character = (juce::juce_wchar) hexValue (position);
        position += 4;

        if (character >= 0xd800 && character <= 0xdbff && end - position >= 6 && position[0] == '\\' && position[1] == 'u')
        {
            const auto low = hexValue (position + 2);

            // An invalid escape gives -1 and fails this range too. position then stays put, and
            // the second escape is read on its own by readString().
            if (low >= 0xdc00 && low <= 0xdfff)
            {
                character = (juce::juce_wchar) (0x10000 + ((character - 0xd800) << 10) + (low - 0xdc00));
                position += 6;
            }
        }

        // A surrogate without its partner is no character and has no valid UTF-8 form, so U+FFFD
        // takes its place.
        if (character >= 0xd800 && character <= 0xdfff)
            append (0xfffd);
        else if (character != 0)
            append (character);

        return true;
    }

    // Reads up to the closing quote into buffer.
    bool readString (char quote)
    {
        buffer.clear();

        for (;;)
        {
            if (position == end)
                return fail ("Unexpected end of the text in a string");

            const auto c = *position++;

            if (c == quote)
                return true;

            if (c != '\\')
            {
                // Bytes are copied unchanged, raw line breaks included. The bytes of a multi-byte
                // character all have the high bit set, so none can be mistaken for a quote or
                // backslash.
                buffer += c;
                continue;
            }

            if (position == end)
                return fail ("Unexpected end of the text in a string");

            switch (*position++)
            {
                case 'a':
                    buffer += '\a';
                    break;
                case 'b':
                    buffer += '\b';
                    break;
                case 'f':
                    buffer += '\f';
                    break;
                case 'n':
                    buffer += '\n';
                    break;
                case 'r':
                    buffer += '\r';
                    break;
                case 't':
                    buffer += '\t';
                    break;

                case 'u':
                    if (! readUnicodeEscape())
                        return false;

                    break;

                default:
                    // Any other escaped character (a quote, a backslash...) stands for itself.
                    buffer += position[-1];

                    while (position < end && (*position & 0xc0) == 0x80)
                        buffer += *position++;

                    break;
            }
        }
    }
};
} // namespace

namespace
{
// The innermost budget standing on this thread, or null when there is none. Each budget remembers
// the one it replaced.
thread_local JsonText::ScopedValueBudget* currentBudget = nullptr;
}

// A document of 640,000 bytes gets 100,000 + 640,000 / 64 = 110,000 values. previous must take the
// old pointer before the body replaces it. While this budget stands, values are not taken from an
// outer one.
JsonText::ScopedValueBudget::ScopedValueBudget (size_t documentBytes)
    : previous (currentBudget),
      remaining (valueAllowance + documentBytes / bytesPerValue)
{
    currentBudget = this;
}

JsonText::ScopedValueBudget::~ScopedValueBudget()
{
    // Budgets must end on the thread that made them and in reverse order, as local variables do,
    // or this would restore the wrong one.
    currentBudget = previous;
}

bool JsonText::takeValues (size_t count)
{
    auto* budget = currentBudget;

    if (budget == nullptr)
        return true;

    if (budget->remaining < count)
    {
        // A refused request empties the budget, so later smaller ones fail too: with 3 left,
        // asking for 5 fails, and so does asking for 1 afterwards.
        budget->remaining = 0;
        return false;
    }

    budget->remaining -= count;
    return true;
}

juce::Result JsonText::parse (const juce::String& text, juce::var& result, int maxDepth)
{
    return JsonReader (text, maxDepth).read (true, result);
}

juce::var JsonText::parseValue (const juce::String& text, int maxDepth)
{
    juce::var result;
    // The message is dropped, so a caller that must tell a failure from a null needs parse(),
    // which takes only objects, arrays and blank text.
    JsonReader (text, maxDepth).read (false, result);
    return result;
}
} // namespace zarn
