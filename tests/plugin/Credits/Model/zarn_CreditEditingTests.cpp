#include "zarn_TestSupport.h"

#include "Account/zarn_ImportExportComponentBase.h"
#include "Credits/Model/zarn_CreditEditing.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_CreditWriteBack.h"
#include "Processor/zarn_StateIds.h"
#include "Processor/zarn_StateTree.h"

#include <gtest/gtest.h>

namespace
{
using namespace CreditIds;

/** A state with two credits, Ada and Bea, and a page showing two fields of a credit's roles. */
struct WriteBackTest : public ::testing::Test
{
    WriteBackTest()
    {
        ada = addNamed ("Ada", "Ada Lovelace");
        bea = addNamed ("Bea", "Beatrice Shilling");
        fields.addField (RolesComponent, nameToAppear, [this] { return juce::var (shownName); });
        fields.addField (RolesComponent, nameLegal, [this] { return juce::var (shownLegal); });
    }

    juce::ValueTree addNamed (const juce::String& name, const juce::String& legal)
    {
        auto credit = CreditTree::addCredit (root);
        credit.getChildWithName (RolesComponent).setProperty (nameToAppear, name, nullptr);
        credit.getChildWithName (RolesComponent).setProperty (nameLegal, legal, nullptr);
        return credit;
    }

    /** The page loads a credit as a refresh does. */
    void show (const juce::ValueTree& credit)
    {
        shownName = credit.getChildWithName (RolesComponent)[nameToAppear].toString();
        shownLegal = credit.getChildWithName (RolesComponent)[nameLegal].toString();
        fields.loaded (credit);
    }

    void makeCurrent (const juce::ValueTree& credit)
    {
        group().setProperty (StateIds::currentCreditUUID, credit[creditUUID], nullptr);
    }

    static juce::String name (const juce::ValueTree& credit) { return credit.getChildWithName (RolesComponent)[nameToAppear]; }
    static juce::String legal (const juce::ValueTree& credit) { return credit.getChildWithName (RolesComponent)[nameLegal]; }
    juce::ValueTree group() { return root.getChildWithName (StateIds::CreditGroup); }

    juce::ValueTree root = StateTree::createDefault();
    juce::UndoManager pageUndo;
    CreditWriteBack fields { root, &pageUndo };
    juce::ValueTree ada, bea;
    juce::String shownName, shownLegal;
};

TEST_F (WriteBackTest, AnotherCreditMadeCurrentIsNeverWritten)
{
    // The page shows Ada; Bea's notes make Bea current; the editor closes.
    makeCurrent (ada);
    show (ada);
    makeCurrent (bea);
    EXPECT_EQ (fields.writeChangedFields(), 0);
    EXPECT_EQ (name (bea), "Bea");
    EXPECT_EQ (legal (bea), "Beatrice Shilling");

    // With a typed name, it goes into Ada, the credit it was loaded from, and nowhere else.
    shownName = "Ada King";
    EXPECT_EQ (fields.writeChangedFields(), 1);
    EXPECT_EQ (name (ada), "Ada King");
    EXPECT_EQ (name (bea), "Bea");
    EXPECT_EQ (legal (bea), "Beatrice Shilling");

    // Through the page's undo manager: back still drops it.
    pageUndo.undoCurrentTransactionOnly();
    EXPECT_EQ (name (ada), "Ada");
}

TEST_F (WriteBackTest, OnlyTheChangedFieldsAreWritten)
{
    show (ada);
    // The legal name changes in the tree after the page loaded it; the page's copy is stale.
    ada.getChildWithName (RolesComponent).setProperty (nameLegal, "Augusta Ada King", nullptr);
    shownName = "Ada K.";

    EXPECT_EQ (fields.changedFields(), juce::StringArray ("nameToAppear"));
    EXPECT_EQ (fields.writeChangedFields(), 1);
    EXPECT_EQ (name (ada), "Ada K.");
    EXPECT_EQ (legal (ada), "Augusta Ada King");

    // A field set again from the tree counts as unchanged; so do fields the page has saved.
    shownLegal = "Other";
    fields.fieldLoaded (nameLegal);
    EXPECT_EQ (fields.changedFields(), juce::StringArray ("nameToAppear"));
    fields.saved();
    EXPECT_TRUE (fields.changedFields().isEmpty());
}

TEST_F (WriteBackTest, NothingIsWrittenIntoACreditThatIsGoneOrWhoseEditingEnded)
{
    struct Case
    {
        const char* what;
        std::function<void (WriteBackTest&)> change;
    };

    const Case cases[] = {
        { "deleted", [] (WriteBackTest& t) { t.group().removeChild (t.ada, nullptr); } },
        { "finished or abandoned", [] (WriteBackTest& t) { t.ada.setProperty (isReadyToLoad, true, nullptr); } },
        { "replaced by an import", [] (WriteBackTest& t) {
             t.root.removeChild (t.group(), nullptr);
             t.root.appendChild (juce::ValueTree (StateIds::CreditGroup), nullptr);
             t.group().appendChild (t.ada.createCopy(), nullptr);
         } },
        { "forgotten", [] (WriteBackTest& t) { t.fields.forget(); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        root = StateTree::createDefault();
        ada = addNamed ("Ada", "Ada Lovelace");
        show (ada);
        shownName = "Typed";
        c.change (*this);
        // Reset at rest afterwards (the list does this); the page must still not write.
        ada.setProperty (isReadyToLoad, false, nullptr);
        EXPECT_EQ (fields.writeChangedFields(), 0);
        EXPECT_EQ (name (ada), "Ada");

        for (const auto& credit : group())
            EXPECT_NE (name (credit), "Typed");
    }
}

TEST_F (WriteBackTest, ListFieldsAndMissingPartsAndValueComparison)
{
    juce::StringArray rows { "a", "b" };
    int writes = 0;
    fields.addField (
        "publishers", [&rows] { return juce::var (rows); },
        [&writes] (juce::ValueTree&, const juce::var&, juce::UndoManager*) { ++writes; });
    show (ada);
    EXPECT_EQ (fields.writeChangedFields(), 0);
    rows.set (1, "c");
    EXPECT_EQ (fields.writeChangedFields(), 1);
    EXPECT_EQ (writes, 1);

    // A credit without the part: the other fields still go in.
    ada.removeChild (ada.getChildWithName (RolesComponent), nullptr);
    shownName = "X";
    EXPECT_EQ (fields.writeChangedFields(), 2);
    EXPECT_FALSE (ada.getChildWithName (RolesComponent).isValid());

    struct Case
    {
        juce::var a, b;
        bool same;
    };

    const Case cases[] = {
        { "1", 1, false },
        { "Yes", "Yes", true },
        { true, true, true },
        { "", juce::var(), false },
        { juce::var (juce::StringArray { "a" }), juce::var (juce::StringArray { "a" }), true },
        { juce::var (juce::StringArray { "a" }), juce::var (juce::StringArray { "a", "b" }), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (CreditWriteBack::sameValue (c.a, c.b), c.same) << c.a.toString() << " / " << c.b.toString();
}

/** Two credits, with edits recorded as the pages record them. */
struct UndoHistoryTest : public WriteBackTest
{
    void rename (const juce::ValueTree& credit, const juce::String& newName, juce::UndoManager* undo)
    {
        credit.getChildWithName (RolesComponent).setProperty (nameToAppear, newName, undo);
    }

    juce::UndoManager creditUndo;
};

TEST_F (UndoHistoryTest, AbandoningOneCreditNeverTakesBackAnothersChanges)
{
    // Ada is modified and left without finishing (the menu leads away from the flow).
    CreditEditing::beginModifying (root, ada[creditUUID], &creditUndo, &pageUndo);
    rename (ada, "Ada King", &creditUndo);
    pageUndo.beginNewTransaction();
    rename (ada, "Ada typed", &pageUndo);
    rename (ada, "Ada King", nullptr);

    // Bea's modification begins, changes and is abandoned.
    CreditEditing::beginModifying (root, bea[creditUUID], &creditUndo, &pageUndo);
    EXPECT_TRUE ((bool) bea[isBeingModified]);
    rename (bea, "Bea S.", &creditUndo);
    CreditEditing::abandonCurrentCredit (root, &creditUndo, &pageUndo);

    EXPECT_EQ (name (bea), "Bea");
    EXPECT_TRUE ((bool) bea[isReadyToLoad]);
    EXPECT_EQ (name (ada), "Ada King");
    EXPECT_FALSE (creditUndo.canUndo() || creditUndo.canRedo() || pageUndo.canUndo() || pageUndo.canRedo());
}

TEST_F (UndoHistoryTest, AddingAndAbandoningANewCreditClearBothHistories)
{
    CreditEditing::beginModifying (root, ada[creditUUID], &creditUndo, &pageUndo);
    rename (ada, "Ada King", &creditUndo);
    rename (ada, "Ada typed", &pageUndo);

    // A new credit begins: back on its first page takes back nothing of Ada's.
    auto added = CreditEditing::addCredit (root, &creditUndo, &pageUndo);
    EXPECT_EQ (group()[StateIds::currentCreditUUID].toString(), added[creditUUID].toString());
    pageUndo.undoCurrentTransactionOnly();
    EXPECT_EQ (name (ada), "Ada typed");

    rename (ada, "Ada again", &pageUndo);
    CreditEditing::abandonCurrentCredit (root, &creditUndo, &pageUndo);
    EXPECT_FALSE (group().indexOf (added) >= 0);
    EXPECT_EQ (group().getNumChildren(), 2);
    EXPECT_EQ (name (ada), "Ada typed"); // the page's current transaction is taken back
    EXPECT_FALSE (creditUndo.canUndo() || pageUndo.canUndo());

    // No current credit: exit removes nothing.
    group().setProperty (StateIds::currentCreditUUID, "nobody", nullptr);
    CreditEditing::abandonCurrentCredit (root, &creditUndo, &pageUndo);
    EXPECT_EQ (group().getNumChildren(), 2);
}

TEST_F (UndoHistoryTest, ImportingClearsBothHistories)
{
    const auto loaded = zarn::loadRinFile (zarn::test::dataFile ("rin/sessions.rin"));
    ASSERT_TRUE (loaded.loaded) << loaded.error;

    CreditEditing::beginModifying (root, ada[creditUUID], &creditUndo, &pageUndo);
    rename (ada, "Ada King", &creditUndo);
    rename (ada, "Ada typed", &pageUndo);

    struct Importer : public ImportExportComponentBase
    {
        using ImportExportComponentBase::ImportExportComponentBase;
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override {}
    } importer (root, &creditUndo, &pageUndo);

    importer.importRinToState (loaded.rin);
    EXPECT_GT (group().getNumChildren(), 0);
    EXPECT_FALSE (creditUndo.canUndo() || pageUndo.canUndo());
}
} // namespace
