#pragma once

#include "zarn_AdditionalEmailsComponent.h"
#include "zarn_AttributionComponent.h"
#include "zarn_LogSenderThread.h"
#include "zarn_OptionsComponent.h"
#include "zarn_SelectFilesComponent.h"
#include "zarn_TermsBComponent.h"
#include "zarn_UploadThread.h"
#include "zarn_VerificationComponent.h"

/**
    The "Indie Upload" page: the user chooses RIN files and images, writes liner notes and extra
    e-mail addresses, chooses privacy and locking, accepts the terms and presses UPLOAD. The
    page checks release dates and track numbers, asks how the information was verified, runs
    the upload thread and reports its result, offering a problem report when the failure was
    not explained.

    Everything that needs a person goes through the prompts it is given.
*/
class UploadContainer : public zarn::ViewportChild, public juce::AsyncUpdater, public juce::Button::Listener, public juce::ApplicationCommandTarget, public zarn::Screen
{
public:
    UploadContainer (juce::ApplicationCommandManager& commandManager, zarn::Prompts& prompts);
    ~UploadContainer() override;

    /** The page's look: coloured buttons in the DIN face 20, other text buttons in Montserrat
        SemiBold 18. */
    class UploadTheme : public zarn::LightTheme
    {
    public:
        juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    };

    /** UPLOAD: with files chosen, runs both checks and shows the verification dialog when they
        pass. */
    void checkAndVerify();

    /** Empties the page after a success (full) or only unticks the terms (partial). */
    void reset (bool full);

    int getContentHeight() override;

    //==============================================================================
    void parentHierarchyChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void handleAsyncUpdate() override;
    void buttonClicked (juce::Button*) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const juce::ApplicationCommandTarget::InvocationInfo& info) override;

    //==============================================================================
    juce::ApplicationCommandManager& commandManager;
    zarn::Prompts& prompts;
    SelectFilesComponent selectFiles;
    AdditionalEmailsComponent emails;
    OptionsComponent options;
    TermsBComponent terms { this };
    VerificationComponent verification;
    juce::Array<ImageCredit> imageCredits;
    AttributionComponent attribution { this };
    zarn::PrimaryActionButton uploadButton { "UPLOAD" };
    UploadThread uploadThread { this, this };
    LogSenderThread logSender;
    UploadTheme theme;

    static constexpr int margin = 50;
    static constexpr int gap = 10;
    static constexpr int emailsHeight = 150;
    // The details' height with the options 200 and the terms 275 high; their texts wrap at the
    // page's width, and the details take what they need more or less.
    static constexpr int optionsHeight = 200;
    static constexpr int termsHeight = 275;
    static constexpr int detailsHeight = 825;

private:
    void chooseRinFiles();
    void promptForAttribution();
    void confirmVerification();
    void startUpload();
    void prepareUploadThread();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UploadContainer)
};
