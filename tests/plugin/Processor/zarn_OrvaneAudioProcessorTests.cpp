#include "zarn_HostNotifications.h"
#include "zarn_TestSupport.h"

#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_StateBlock.h"
#include "Processor/zarn_StateTree.h"
#include "Processor/zarn_StateXml.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#if defined(__SSE__)
    #include <xmmintrin.h>
#endif

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::runPostedMessages;

using zarn::test::HostNotifications;

juce::MemoryBlock save (OrvaneAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

// The XML text of a state block, between its eight-byte header and its closing zero byte.
juce::String textOf (const juce::MemoryBlock& block)
{
    if (block.getSize() < 9)
        return {};

    return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
}

juce::MemoryBlock blockOfXml (const juce::String& xml)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (xml), block);
    return block;
}

// A block with the magic number, the text's length, the text and a zero byte.
juce::MemoryBlock rawBlock (const juce::String& text)
{
    juce::MemoryBlock block;
    {
        juce::MemoryOutputStream out (block, false);
        out.writeInt ((int) StateBlock::magicNumber);
        out.writeInt ((int) text.getNumBytesAsUTF8());
        out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
        out.writeByte (0);
    }
    return block;
}

TEST (OrvaneAudioProcessor, NewInstanceSavesTheDefaultTreeByteForByte)
{
    OrvaneAudioProcessor processor;
    const auto block = save (processor);

    juce::MemoryBlock fixture;
    ASSERT_TRUE (zarn::test::dataFile ("plugin/default_state.bin").loadFileAsData (fixture));

    EXPECT_EQ (textOf (block), textOf (fixture));
    EXPECT_TRUE (block == fixture);

    // The same block as JUCE's own writer makes of the same tree: the parameter is no part of it.
    juce::MemoryBlock juceBlock;
    juce::AudioProcessor::copyXmlToBinary (*processor.getState().createXml(), juceBlock);
    EXPECT_TRUE (block == juceBlock);
}

TEST (StateXml, WritesWhatJucesWriterWritesAndBuildsLargeNodesInOrder)
{
    // Every kind of value and character a state may hold, and a node of many properties.
    juce::ValueTree root ("root");
    root.setProperty ("text", juce::String::fromUTF8 ("A & B <c> \"d\" 'e' \xc3\xa9 \xf0\x9f\x98\x80 `^\nline\r\ttab"), nullptr);
    root.setProperty ("flag", true, nullptr);
    root.setProperty ("number", 33.3, nullptr);
    root.setProperty ("whole", 7, nullptr);
    root.setProperty ("empty", juce::var(), nullptr);
    root.setProperty ("data", juce::var (juce::MemoryBlock ("\x01\x02\x03", 3)), nullptr);
    juce::ValueTree many ("_Many-Roles");

    for (int i = 0; i < 300; ++i)
        many.setProperty ("role" + juce::String (i), "Role & " + juce::String (i), nullptr);

    juce::ValueTree group ("Group");
    group.appendChild (many, nullptr);
    group.appendChild (juce::ValueTree ("Empty"), nullptr);
    root.appendChild (group, nullptr);

    const auto block = StateBlock::write (root);
    juce::MemoryBlock juceBlock;
    juce::AudioProcessor::copyXmlToBinary (*root.createXml(), juceBlock);
    EXPECT_EQ (textOf (block), textOf (juceBlock));
    EXPECT_TRUE (block == juceBlock);

    std::vector<std::pair<juce::Identifier, juce::String>> properties;
    juce::StringArray texts;

    for (int i = 0; i < 1000; ++i)
    {
        texts.add (i % 2 == 0 ? "Role " + juce::String (i) : juce::String::fromUTF8 ("\xc3\xa9 & \"") + juce::String (i));
        properties.emplace_back ("role" + juce::String (i), texts[i]);
    }

    const auto node = StateXml::makeNode ("_Session", properties);
    ASSERT_EQ (node.getNumProperties(), 1000);
    EXPECT_EQ (node.getType().toString(), "_Session");
    EXPECT_EQ (node.getPropertyName (999).toString(), "role999");
    EXPECT_EQ (StateXml::readValues (node), texts);
}

TEST (OrvaneAudioProcessor, RestoreGivesBackTheTreeExactlyAndMarksNothing)
{
    OrvaneAudioProcessor source;
    source.getState().getChildWithName (StateIds::CreditGroup).setProperty (StateIds::song, "Night Drive", nullptr);
    source.getState().setProperty (StateIds::currentComponent, "SamplesComponent", nullptr);
    source.getState().setProperty (StateIds::updatedSinceLastSend, false, nullptr);
    source.getParameters()[0]->setValueNotifyingHost (1.0f); // no part of the state
    const auto block = save (source);
    EXPECT_FALSE (textOf (block).contains ("savePromptParameter"));

    OrvaneAudioProcessor target;
    auto treeBefore = target.getState();
    HostNotifications notifications (target);

    target.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_TRUE (target.getState() == treeBefore); // same object, new content
    EXPECT_EQ (target.getState()[StateIds::currentComponent].toString(), "SamplesComponent");
    EXPECT_EQ (target.getState().getChildWithName (StateIds::CreditGroup)[StateIds::song].toString(), "Night Drive");
    EXPECT_FALSE ((bool) target.getState()[StateIds::updatedSinceLastSend]);
    EXPECT_EQ (target.getParameters()[0]->getValue(), 0.0f);

    // Loading is not an edit: the host hears nothing.
    EXPECT_TRUE (notifications.values.empty());
    EXPECT_EQ (notifications.stateChanges, 0);

    // What a save returns is what was restored, byte for byte.
    EXPECT_TRUE (save (target) == block);

    // Restored into a fresh instance, the default structure comes back the same (all texts).
    OrvaneAudioProcessor fresh;
    const auto defaults = save (fresh);
    OrvaneAudioProcessor again;
    again.setStateInformation (defaults.getData(), (int) defaults.getSize());
    EXPECT_TRUE (juce::ValueTree::fromXml (*StateTree::createDefault().createXml()).isEquivalentTo (again.getState()));
}

// Some earlier versions kept the parameter's value in the block, as a root attribute: such a
// block loads without it, leaves the parameter where the host has it and saves without it.
TEST (OrvaneAudioProcessor, BlocksHoldingTheParameterValueLoadWithoutIt)
{
    OrvaneAudioProcessor processor;
    auto* parameter = processor.getParameters()[0];
    const auto withoutIt = blockOfXml ("<root currentComponent=\"LyricsComponent\"/>");

    for (const auto* text : { "0", "1", "0.46", "true", "", "nan", "0.5x" })
    {
        SCOPED_TRACE (text);
        parameter->setValueNotifyingHost (0.0f);
        HostNotifications notifications (processor);
        const auto block = blockOfXml (juce::String ("<root currentComponent=\"LyricsComponent\" savePromptParameter=\"") + text + "\"/>");
        processor.setStateInformation (block.getData(), (int) block.getSize());

        EXPECT_EQ (processor.getState()[StateIds::currentComponent].toString(), "LyricsComponent");
        EXPECT_FALSE (processor.getState().hasProperty ("savePromptParameter"));
        EXPECT_EQ (parameter->getValue(), 0.0f);
        EXPECT_TRUE (notifications.values.empty());
        EXPECT_FALSE (textOf (save (processor)).contains ("savePromptParameter"));
        EXPECT_TRUE (StateBlock::read (block.getData(), (int) block.getSize()).isEquivalentTo (StateBlock::read (withoutIt.getData(), (int) withoutIt.getSize())));
    }
}

// Hosts neither automate the parameter nor expect it back: it only announces changes.
TEST (OrvaneAudioProcessor, TheParameterIsNotAutomatableAndAChangeAlsoTellsTheHostTheStateChanged)
{
    OrvaneAudioProcessor processor;
    ASSERT_EQ (processor.getParameters().size(), 1);
    EXPECT_FALSE (processor.getParameters()[0]->isAutomatable());

    HostNotifications notifications (processor);
    processor.getState().getChildWithName (StateIds::CreditGroup).setProperty (StateIds::song, "Song", nullptr);
    EXPECT_EQ (notifications.values, (std::vector<float> { 1.0f, 0.0f }));
    EXPECT_EQ (notifications.stateChanges, 1);
    EXPECT_EQ (processor.getParameters()[0]->getValue(), 0.0f);

    processor.getState().setProperty (StateIds::updatedSinceLastSend, false, nullptr);
    EXPECT_EQ (notifications.stateChanges, 1);
}

TEST (OrvaneAudioProcessor, SaveFromAnotherThreadHoldsEveryEditWhileTheMessageThreadIsBusy)
{
    OrvaneAudioProcessor processor;
    auto& root = processor.getState();
    auto credits = root.getChildWithName (StateIds::CreditGroup);

    // Edits of every kind, each followed by a save from another thread while this (message)
    // thread does nothing but wait for it.
    const std::function<void()> edits[] = {
        [&] { credits.setProperty (StateIds::song, "Edited", nullptr); },
        [&] { credits.appendChild (juce::ValueTree (StateIds::Credit).setProperty ("creditUUID", "a", nullptr), nullptr); },
        [&] { credits.appendChild (juce::ValueTree (StateIds::Credit).setProperty ("creditUUID", "b", nullptr), nullptr); },
        [&] { credits.getChild (1).setProperty ("notes", "Second", nullptr); },
        [&] { credits.moveChild (1, 0, nullptr); },
        [&] { credits.getChild (1).appendChild (juce::ValueTree ("RolesComponent"), nullptr); },
        [&] { credits.removeChild (0, nullptr); },
        [&] { credits.removeProperty (StateIds::artist, nullptr); },
        [&] { root.getChildWithName (StateIds::LyricsGroup).setProperty (StateIds::lyrics, "Typed", nullptr); },
    };

    for (size_t i = 0; i < std::size (edits); ++i)
    {
        SCOPED_TRACE ((int) i);
        edits[i]();

        juce::MemoryBlock saved;
        std::thread saver ([&] { processor.getStateInformation (saved); });
        saver.join();

        const auto tree = StateBlock::read (saved.getData(), (int) saved.getSize());
        EXPECT_TRUE (tree.isEquivalentTo (juce::ValueTree::fromXml (*root.createXml())));
    }
}

TEST (OrvaneAudioProcessor, DamagedBlocksChangeNothingAndNotifyNothing)
{
    const auto valid = blockOfXml ("<root currentComponent=\"LyricsComponent\"/>");

    auto withLength = [&valid] (int length) {
        auto block = valid;
        block.copyFrom (&length, 4, 4);
        return block;
    };

    auto withMagic = [&valid] (juce::uint32 magic) {
        auto block = valid;
        block.copyFrom (&magic, 0, 4);
        return block;
    };

    juce::String deep;

    for (int i = 0; i < 2000; ++i)
        deep << "<a>";

    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
    };
    const Case cases[] = {
        { "empty", {} },
        { "eight bytes", juce::MemoryBlock (valid.getData(), 8) },
        { "other magic", withMagic (0x12345678) },
        { "zero length", withLength (0) },
        { "negative length", withLength (-5) },
        { "not XML", rawBlock ("not xml!!") },
        { "nested too deeply", rawBlock (deep) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        OrvaneAudioProcessor processor;
        const auto before = save (processor);
        HostNotifications notifications (processor);

        processor.setStateInformation (c.block.getData(), (int) c.block.getSize());
        runPostedMessages();

        EXPECT_TRUE (save (processor) == before);
        EXPECT_TRUE (notifications.values.empty());
    }

    // A length beyond the block reads only the bytes present.
    OrvaneAudioProcessor processor;
    const auto longer = withLength (100000);
    processor.setStateInformation (longer.getData(), (int) longer.getSize());
    EXPECT_EQ (processor.getState()[StateIds::currentComponent].toString(), "LyricsComponent");
}

TEST (StateBlock, TextThatIsNotUtf8ReadsAsTheSameTreeEveryTimeItIsSavedAndRestored)
{
    // Bytes that start no valid sequence, a cut sequence, carriage returns in a value, a
    // character written back as a seven-digit reference and an encoded surrogate.
    const std::string values[] = { "a\xff\xffz", "\x81\x81", "x\r\r\xed\xff", "end\xe2\x82", "\xf4\x81\x83\x83", "li\xed\xb3\xb3" };

    for (const auto& value : values)
    {
        SCOPED_TRACE (juce::String::toHexString (value.data(), (int) value.size()).toStdString());
        const std::string text = "<root currentComponent=\"" + value + "\"/>";

        juce::MemoryBlock block;
        block.append ("VC2!", 4);
        const auto length = (juce::uint32) text.size() + 1;
        block.append (&length, 4);
        block.append (text.c_str(), text.size() + 1);

        auto tree = StateBlock::read (block.getData(), (int) block.getSize());
        ASSERT_TRUE (tree.isValid());

        const auto saved = StateBlock::write (tree);
        const auto again = StateBlock::read (saved.getData(), (int) saved.getSize());
        ASSERT_TRUE (again.isValid());
        EXPECT_TRUE (again.isEquivalentTo (tree)) << again.toXmlString() << "\n"
                                                  << tree.toXmlString();
        const auto read = tree["currentComponent"].toString();
        EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (read.toRawUTF8(), (int) read.getNumBytesAsUTF8()));
    }
}

// The restore reads the state's text straight into a tree: it must be the tree JUCE makes of
// the element our guarded parser gives, property order and binary values included, and refuse
// what that parser refuses.
TEST (StateXml, ReadGivesTheTreeJuceMakesOfTheParsedElement)
{
    const auto binary = juce::MemoryBlock ("\x01\x02\x03\xff", 4).toBase64Encoding();
    // Nodes of up to 64 properties and, in a text of its own, nodes of more.
    juce::String some ("<root>"), many ("<root>");

    for (const auto count : { 16, 17, 64, 65, 300 })
    {
        auto& text = count <= 64 ? some : many;
        text << "<Node" << count;

        for (int i = 0; i < count; ++i)
            text << " p" << (count * 7 + i) % count << "x" << i << "=\"" << (i % 3 == 0 ? "&amp;&#233;&#10;" : "v") << i << "\"";

        text << " base64:blob=\"" + binary + "\"/>";
    }

    some << "</root>";
    many << "</root>";

    const juce::String texts[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <root a=\"1\" b=\"\"><Child c=\"&amp;&lt;&gt;&quot;&apos;&#233;&#x1F3B5;\"/><Child/></root>",
        "<root base64:blob=\"" + binary + "\" base64:empty=\"0.\" base64:noDot=\"AAEC\" plain=\"" + binary + "\"><A><B><C d=\"deep\"/></B></A></root>",
        "<root a=\"x\ty\r\nz\"  b = 'single &#13;&#10;' ><!-- a comment --><?pi data?>\n  <A/>\n</root>",
        juce::String::fromUTF8 ("<r\xc3\xa9 n\xc3\xa9=\"\xe6\x97\xa5\xe6\x9c\xac\"><_x-1.y _a=\"1\"/></r\xc3\xa9>"),
        some,
        many,
        // Characters XML does not allow, which the writer writes as references all the same.
        "<root a=\"&#1;&#x1b;\" b=\"&#xFFFE;&#xffff;\" c=\"&#0;\"><A d=\"\x01\"/></root>",
        // Binary values are those of names starting "base64:", their size written in any way;
        // the text of another name or of a value is no binary value, whatever it holds.
        "<root base64:x=\"&#52;.AAAAAA\" sbase64:=\"&#65533;.\"><A b=\"&#1;\" base64:y=\"&#50;.AAA\"/></root>",
        juce::String::fromUTF8 ("<a sbase64:=\"\xef\xbf\xbd.\"/>"),
        "<root a=\" base64:x='9.A'\">base64:y=\"9.A\"</root>",
        "<root><A b=\"&#1;\" c=\"base64:x='9.A'\"/></root>",
        // Text between tags has no place in the tree, on either route.
        "<root a=\"&#1;\">text<A>more<B/>last</A></root>",
        // Refused alike:
        "<root><A></root>",
        "<root/><second/>",
        "<!DOCTYPE root [<!ENTITY e \"x\">]><root a=\"&e;\"/>",
        "<root a=\"1\" a=\"2\"/>",
        "<root a=\"&#0;\"/>",
        "<root a=\"&unknown;\"/>",
        juce::String::repeatedString ("<a>", 300) + juce::String::repeatedString ("</a>", 300),
        "",
        "no markup",
    };

    for (const auto& text : texts)
    {
        SCOPED_TRACE (text.substring (0, 120).toStdString());
        const auto element = zarn::XmlText::parse (text);
        const auto read = StateXml::read (text);

        ASSERT_EQ (read.isValid(), element != nullptr);

        if (element == nullptr)
            continue;

        StateXml::dropTexts (*element);
        const auto expected = juce::ValueTree::fromXml (*element);
        EXPECT_TRUE (read.isEquivalentTo (expected)) << read.toXmlString() << "\n"
                                                     << expected.toXmlString();
        EXPECT_TRUE (StateBlock::write (read) == StateBlock::write (expected));

        // As a host saving the restored state and restoring it again would have it.
        const auto block = StateBlock::write (read);
        EXPECT_TRUE (StateBlock::read (block.getData(), (int) block.getSize()).isEquivalentTo (read)) << read.toXmlString();
    }

    // A binary value whose text declares more bytes than it holds (or fewer than none) would take
    // any amount of memory: the text is refused, in a node of few properties or of many.
    for (const auto* declared : { "2000000000", "-1", "9", "&#57;" })
    {
        const auto value = juce::String (declared) + ".AAAAAA";
        EXPECT_FALSE (StateXml::read ("<root><A base64:x=\"" + value + "\"/></root>").isValid()) << declared;
        EXPECT_FALSE (StateXml::read ("<root><A b=\"&#1;\" base64:x=\"" + value + "\"/></root>").isValid()) << declared;
        EXPECT_FALSE (StateXml::read (some.replace ("<Node64", "<Node64 base64:x=\"" + value + "\"")).isValid()) << declared;
        EXPECT_FALSE (StateXml::read (many.replace ("<Node300", "<Node300 base64:x=\"" + value + "\"")).isValid()) << declared;
    }

    EXPECT_TRUE (StateXml::read ("<root><A base64:x=\"4.AAAAAA\"/></root>").isValid());

    // A value holding a control character comes back from a save.
    juce::ValueTree state ("root");
    state.setProperty ("notes", juce::String ("bell \a escape \x1b") + juce::String::charToString ((juce::juce_wchar) 0xfffe), nullptr);
    const auto block = StateBlock::write (state);
    EXPECT_TRUE (StateBlock::read (block.getData(), (int) block.getSize()).isEquivalentTo (state));

    // A text child, which a tree has no place for, is left out as whitespace between nodes is.
    EXPECT_TRUE (StateXml::read ("<root a=\"1\">text<A/>more</root>").isEquivalentTo (StateXml::read ("<root a=\"1\"><A/></root>")));
}

TEST (OrvaneAudioProcessor, BlockMissingGroupsGetsThemBackWithDefaults)
{
    // An older or damaged block: no lyrics, studio or publisher group, a song group without
    // most of its properties and no album.
    const auto block = blockOfXml ("<root currentComponent=\"RecordLabelComponent\">"
                                   "<CreditGroup song=\"Kept\"><Credit creditUUID=\"c1\"/></CreditGroup>"
                                   "<EditSongInfoGroup recordLabelName=\"Label\"/></root>");
    OrvaneAudioProcessor processor;
    const auto defaults = StateTree::createDefault();

    // The pages reload their groups when told of the refresh toggle: by then every group is back.
    struct RefreshWatch : juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override
        {
            if (property != StateIds::loadFromRINRefreshToggle)
                return;

            for (const auto& group : layout)
                missingAtRefresh += tree.getChildWithName (group.getType()).isValid() ? 0 : 1;

            ++refreshes;
        }

        juce::ValueTree layout;
        int refreshes = 0, missingAtRefresh = 0;
    } watch;

    watch.layout = defaults;
    processor.getState().addListener (&watch);
    processor.setStateInformation (block.getData(), (int) block.getSize());
    processor.getState().removeListener (&watch);
    EXPECT_GT (watch.refreshes, 0);
    EXPECT_EQ (watch.missingAtRefresh, 0);

    const auto& root = processor.getState();

    for (const auto& group : defaults)
    {
        SCOPED_TRACE (group.getType().toString());
        const auto restored = root.getChildWithName (group.getType());
        ASSERT_TRUE (restored.isValid());

        for (int i = 0; i < group.getNumProperties(); ++i)
            EXPECT_TRUE (restored.hasProperty (group.getPropertyName (i))) << group.getPropertyName (i).toString();
    }

    const auto songInfo = root.getChildWithName (StateIds::EditSongInfoGroup);
    EXPECT_EQ (songInfo["recordLabelName"].toString(), "Label");
    EXPECT_TRUE (songInfo.getChildWithName ("ALBUMREF").getChildWithName ("ALBUM").hasProperty ("album_title"));
    EXPECT_EQ (root.getChildWithName (StateIds::CreditGroup)[StateIds::song].toString(), "Kept");
    EXPECT_EQ (root.getChildWithName (StateIds::CreditGroup).getNumChildren(), 1);
    EXPECT_TRUE (root.hasProperty (StateIds::loadFromRINRefreshToggle));
}

TEST (OrvaneAudioProcessor, ChangesNotifyTheHostExceptTheSentFlagAndUnchangedValues)
{
    OrvaneAudioProcessor processor;
    auto& root = processor.getState();
    auto credits = root.getChildWithName (StateIds::CreditGroup);
    HostNotifications notifications (processor);

    root.setProperty (StateIds::updatedSinceLastSend, false, nullptr);
    root.setProperty (StateIds::updatedSinceLastSend, true, nullptr);
    EXPECT_TRUE (notifications.values.empty());

    root.setProperty (StateIds::updatedSinceLastSend, false, nullptr);
    credits.setProperty (StateIds::song, "Song", nullptr);
    EXPECT_EQ (notifications.values, (std::vector<float> { 1.0f, 0.0f }));
    EXPECT_TRUE ((bool) root[StateIds::updatedSinceLastSend]);

    notifications.values.clear();
    credits.setProperty (StateIds::song, "Song", nullptr);
    EXPECT_TRUE (notifications.values.empty());

    credits.appendChild (juce::ValueTree (StateIds::Credit), nullptr);
    credits.removeChild (0, nullptr);
    EXPECT_EQ (notifications.values.size(), 4u);
}

TEST (OrvaneAudioProcessor, RestoreFromAnotherThreadIsAppliedOnTheMessageThread)
{
    struct ThreadRecorder : public juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { record(); }
        void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { record(); }
        void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { record(); }
        void record()
        {
            ++calls;
            offMessageThread += juce::MessageManager::existsAndIsCurrentThread() ? 0 : 1;
        }
        int calls = 0, offMessageThread = 0;
    };

    OrvaneAudioProcessor processor;
    ThreadRecorder recorder;
    processor.getState().addListener (&recorder);

    const auto block = blockOfXml ("<root currentComponent=\"NotesComponent\"><CreditGroup song=\"Threaded\"/></root>");
    juce::MemoryBlock savedMeanwhile;

    std::thread host ([&] {
        processor.setStateInformation (block.getData(), (int) block.getSize());
        processor.getStateInformation (savedMeanwhile);
    });
    host.join();

    EXPECT_EQ (recorder.calls, 0); // nothing touched the tree yet
    // The pending state is what a save returns.
    const auto meanwhile = StateBlock::read (savedMeanwhile.getData(), (int) savedMeanwhile.getSize());
    EXPECT_TRUE (meanwhile.isEquivalentTo (StateBlock::read (block.getData(), (int) block.getSize())));

    runPostedMessages();
    EXPECT_GT (recorder.calls, 0);
    EXPECT_EQ (recorder.offMessageThread, 0);
    EXPECT_EQ (processor.getState()[StateIds::currentComponent].toString(), "NotesComponent");

    // A save from another thread after an edit returns the edit.
    processor.getState().getChildWithName (StateIds::CreditGroup).setProperty (StateIds::song, "Edited", nullptr);
    juce::MemoryBlock savedAfterEdit;
    std::atomic<bool> saved { false };
    std::thread saver ([&] { processor.getStateInformation (savedAfterEdit); saved = true; });

    ASSERT_TRUE (pumpMessagesUntil ([&] { return saved.load(); }));

    saver.join();
    EXPECT_TRUE (StateBlock::read (savedAfterEdit.getData(), (int) savedAfterEdit.getSize())
                     .getChildWithName (StateIds::CreditGroup)[StateIds::song]
                 == juce::var ("Edited"));

    processor.getState().removeListener (&recorder);
}

TEST (OrvaneAudioProcessor, AcceptsMatchingMonoOrStereoLayoutsOnly)
{
    OrvaneAudioProcessor processor;

    struct Case
    {
        juce::AudioChannelSet in, out;
        bool supported;
    };
    const Case cases[] = {
        { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), true },
        { juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), true },
        { juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(), false },
        { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), false },
        { juce::AudioChannelSet::quadraphonic(), juce::AudioChannelSet::quadraphonic(), false },
    };

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.supported) << c.in.getDescription() << " / " << c.out.getDescription();
    }

    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_TRUE (processor.getProgramName (0).isNotEmpty());
}

TEST (OrvaneAudioProcessor, AudioPassesThroughUntouched)
{
    OrvaneAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);

    juce::AudioBuffer<float> buffer (2, 256), original (2, 256);
    juce::Random random (7);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 256; ++i)
            buffer.setSample (channel, i, random.nextFloat() - 0.5f);

    buffer.setSample (1, 3, 1.0e-42f);
    original.makeCopyOf (buffer);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    for (int channel = 0; channel < 2; ++channel)
        EXPECT_EQ (std::memcmp (buffer.getReadPointer (channel), original.getReadPointer (channel), 256 * sizeof (float)), 0);
}
} // namespace

#if defined(__SSE__)
TEST (OrvaneAudioProcessor, TheBlockLeavesTheThreadsFloatingPointModeAsItFoundIt)
{
    constexpr unsigned int flushBits = 0x8040; // FTZ and DAZ of MXCSR
    const auto original = _mm_getcsr();

    for (const bool flushingAlready : { false, true })
    {
        SCOPED_TRACE (flushingAlready);
        OrvaneAudioProcessor processor;
        juce::AudioBuffer<float> buffer (2, 64);
        buffer.clear();
        juce::MidiBuffer midi;

        const auto start = flushingAlready ? (original | flushBits) : (original & ~flushBits);
        _mm_setcsr (start);
        processor.processBlock (buffer, midi);

        // The low six bits are sticky exception flags, not the mode.
        constexpr unsigned int modeBits = ~0x3fu;
        EXPECT_EQ (_mm_getcsr() & modeBits, start & modeBits);
    }

    _mm_setcsr (original);
}
#endif
