#pragma once

#include <zarn_TestSupport.h>

#include <gtest/gtest.h>

namespace zarn::test
{
/** Checks RIN files against the DDEX RIN 1.1 schema with xmllint. The schema is not part of
    the project: it is looked for beside the project's folder (../shared/ddex/rin11) or beside a
    folder above it, and a test
    that needs it is skipped, saying why, where it or xmllint is absent. Where the environment
    sets ZARN_REQUIRE_RIN_SCHEMA (CI does), an absent schema or xmllint fails the test instead. */
class RinSchemaCheck
{
public:
    RinSchemaCheck()
    {
        const auto projectFolder = dataFile ({}).getParentDirectory().getParentDirectory();
        schema = schemaBeside (projectFolder);

        // A worktree kept in a folder of its own below the checkout's: beside a folder above.
        for (auto folder = projectFolder.getParentDirectory(); ! schema.existsAsFile() && ! folder.isRoot();
             folder = folder.getParentDirectory())
            if (const auto candidate = schemaBeside (folder); candidate.existsAsFile())
                schema = candidate;

        for (const auto* folder : { "/usr/bin", "/usr/local/bin", "/bin" })
            if (juce::File (folder).getChildFile ("xmllint").existsAsFile())
                xmllint = juce::File (folder).getChildFile ("xmllint");

        if (const auto why = whyUnavailable(); why.isNotEmpty() && isRequired())
            ADD_FAILURE() << "The RIN schema check is required here (ZARN_REQUIRE_RIN_SCHEMA) but "
                          << why.toStdString();
    }

    /** True where the environment asks for the check to run rather than be skipped. */
    static bool isRequired()
    {
        return juce::SystemStats::getEnvironmentVariable ("ZARN_REQUIRE_RIN_SCHEMA", {}).isNotEmpty();
    }

    /** Why the check can't run here; empty when it can. */
    juce::String whyUnavailable() const
    {
        if (! schema.existsAsFile())
            return "the DDEX RIN 1.1 schema is not at " + schema.getFullPathName();

        if (! xmllint.existsAsFile())
            return "xmllint is not installed (scripts/setup installs it)";

        return {};
    }

    /** xmllint's complaints about the file; empty when the file is valid. */
    juce::String problemsWith (const juce::File& file) const
    {
        juce::ChildProcess process;
        const juce::StringArray command { xmllint.getFullPathName(), "--noout", "--nonet", "--schema",
                                          schema.getFullPathName(), file.getFullPathName() };

        if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
            return "xmllint did not start";

        const auto output = process.readAllProcessOutput();

        if (! process.waitForProcessToFinish (60000))
        {
            process.kill();
            return "xmllint did not finish";
        }

        if (process.getExitCode() == 0)
            return {};

        return output.isNotEmpty() ? output.substring (0, 4000) : juce::String ("xmllint failed");
    }

private:
    static juce::File schemaBeside (const juce::File& folder)
    {
        return folder.getSiblingFile ("shared").getChildFile ("ddex/rin11/rin11-local.xsd");
    }

    juce::File schema, xmllint;
};
} // namespace zarn::test

/** Skips the current test, saying why, where the schema check can't run. */
#define ZARN_SKIP_WITHOUT_RIN_SCHEMA(check)                          \
    if (const auto why = (check).whyUnavailable(); why.isNotEmpty()) \
        GTEST_SKIP() << "RIN schema check skipped: " << why.toStdString();

/** Expects the file to be valid RIN 1.1. */
#define EXPECT_VALID_RIN11(check, file) EXPECT_EQ ((check).problemsWith (file).toStdString(), "") << (file).getFileName()
