#pragma once

#include "zarn_ReportPromptComponent.h"

/** The A&R administrator is not signed up yet (an invitation went out); NEXT goes on anyway. */
class AdminNotFoundPrompt final : public ReportPromptComponent
{
public:
    AdminNotFoundPrompt()
        : ReportPromptComponent ("The A&R Admin you entered has not yet signed up with Orvane.",
                                 "A&R Administrators must be signed up for Orvane to receive reports according to our license terms, "
                                 "but if you send a few to get things started, that's OK.\n\n"
                                 "Please request your A&R Admin to sign up with Orvane.",
                                 "NEXT >", 110, 200)
    {
    }
};
