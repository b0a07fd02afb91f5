#pragma once

#include "zarn_TrackEditorList.h"

/**
    "Create Album from RIN": a popover over the whole window that asks for the album's artist,
    title and track names, and hands them to its listener, which writes the album's files.
*/
class NewAlbumWizard : public zarn::PopoverComponent
{
public:
    /** Builds the album from what the wizard holds. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void createAlbum (const juce::String& artistName, const juce::String& albumTitle,
                                  const juce::StringArray& trackNames) = 0;
    };

    /** The title in Montserrat SemiBold 24, every other label as the light theme has it. */
    class Theme : public zarn::LightTheme
    {
    public:
        explicit Theme (NewAlbumWizard& owner) : wizard (owner) {}
        juce::Font getLabelFont (juce::Label& label) override;

    private:
        NewAlbumWizard& wizard;
    };

    /** The listener may be null; the prompts show its notices and questions. */
    NewAlbumWizard (Listener* listener, zarn::Prompts& prompts);
    ~NewAlbumWizard() override;

    void setTitleFor (const juce::String& recordingTitle);
    void setArtistAndAlbum (const juce::String& artistName, const juce::String& albumTitle);
    void addTrack (const juce::String& name);

    /** Empties both fields and removes every track. */
    void reset();

    /** True when Artist Name or Album Title or any track name is empty. */
    bool hasMissingInformation() const;

    /** The buttons' actions. */
    void addEmptyTrack();
    void create();
    void cancel();

    zarn::Label& getTitleLabel() noexcept { return titleLabel; }
    zarn::EditorWithLabel<zarn::OrvaneRequiredEditor>& getArtistField() noexcept { return artistField; }
    zarn::EditorWithLabel<zarn::OrvaneRequiredEditor>& getAlbumTitleField() noexcept { return albumTitleField; }
    TrackEditorList& getTrackList() noexcept { return trackList; }
    zarn::Viewport& getTrackViewport() noexcept { return trackViewport; }
    zarn::SvgWithLabel& getAddTrackButton() noexcept { return addTrackButton; }
    zarn::PrimaryActionButton& getCreateButton() noexcept { return createButton; }
    zarn::SecondaryActionButton& getCancelButton() noexcept { return cancelButton; }

    /** Return creates, Escape cancels. */
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

    static constexpr int boxSize = 650;

private:
    zarn::Label titleLabel { "Create Album from RIN", false };
    zarn::Label numberHeader { "#", false };
    zarn::Label nameHeader { "Recording Name", false };
    zarn::EditorWithLabel<zarn::OrvaneRequiredEditor> artistField { "Artist Name", 150 };
    zarn::EditorWithLabel<zarn::OrvaneRequiredEditor> albumTitleField { "Album Title", 150 };
    zarn::SvgWithLabel addTrackButton;
    zarn::PrimaryActionButton createButton { "Create" };
    zarn::SecondaryActionButton cancelButton { "Cancel" };
    TrackEditorList trackList;
    zarn::Viewport trackViewport;
    Listener* albumListener;
    zarn::Prompts& prompts;
    Theme wizardTheme { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewAlbumWizard)
};
