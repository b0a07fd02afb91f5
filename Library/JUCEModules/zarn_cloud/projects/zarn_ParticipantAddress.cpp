namespace zarn
{
juce::String formatParticipantAddress (const Participant& participant)
{
    auto address = participant.address1.get();

    const std::pair<const char*, juce::String> parts[] = {
        { " - ", participant.address2.get() },
        { ", ", participant.city.get() },
        { ", ", participant.state.get() },
        { " ", participant.post_code.get() },
    };

    // A separator only goes between two parts that are there.
    for (const auto& [separator, part] : parts)
        if (part.isNotEmpty())
            address << (address.isEmpty() ? "" : separator) << part;

    return address;
}
} // namespace zarn
