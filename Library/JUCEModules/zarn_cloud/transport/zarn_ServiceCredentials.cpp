namespace zarn
{
juce::StringArray ServiceCredentials::headerLines() const
{
    return identityLines ({ { "Vellomar-User-Id", userId }, { "Vellomar-User-Token", token } });
}

bool ServiceCredentials::isUsableValue (const juce::String& value)
{
    // No id, token or address holds a space; a text made from a JSON object ("Object 0x...") does.
    return SignInText::isPlain (value, maxValueBytes) && ! value.containsChar (' ');
}

juce::StringArray ServiceCredentials::identityLines (std::initializer_list<std::pair<juce::String, juce::String>> fields)
{
    const auto usable = std::all_of (fields.begin(), fields.end(), [] (const auto& field) { return isUsableValue (field.second); });

    if (! usable)
        AppLogger::write (AppLogger::warn, "Stored session not sent: it holds a value no header can carry", {});

    juce::StringArray lines;

    for (const auto& [name, value] : fields)
        lines.add (name + ": " + (usable ? value : juce::String()));

    return lines;
}
} // namespace zarn
