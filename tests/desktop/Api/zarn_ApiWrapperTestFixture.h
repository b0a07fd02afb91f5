/*
 * Gives each ApiWrapper test a local service, endpoints that lead to it, a stored session and a
 * current logger, then takes the endpoints and logger away again. Tests set replies on the
 * service, call ApiWrapper and inspect the recorded requests or the log.
 */
#pragma once

#include "Api/zarn_ApiWrapper.h"
#include "Config/zarn_LocalConfigStore.h"

#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <zarn_widgets/zarn_widgets.h>

#include <gtest/gtest.h>

/** A stand-in service, the program pointed at it, a stored session (id "17", token
    "tok-secret") and an application logger made current for each test. */
class ApiWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        endpoints = std::make_unique<zarn::test::ScopedStandInEndpoints> (service);
        storeSession ("17", storedToken);
        juce::Logger::setCurrentLogger (&logger);
    }

    void TearDown() override
    {
        /* JUCE keeps only a pointer to the logger, which is a member here, so it must be cleared
           before the fixture is destroyed. */
        juce::Logger::setCurrentLogger (nullptr);
        endpoints.reset();
    }

    static void storeSession (const juce::String& id, const juce::String& token)
    {
        LocalConfigStore store;
        store.setSessionId (id);
        store.setSessionToken (token);
        store.save();
    }

    static juce::String sessionLog() { return zarn::AppLogger::getSessionLogText(); }

    static std::string str (const juce::String& text) { return text.toStdString(); }

    const juce::String storedToken { "tok-secret" };
    zarn::test::StandInService service;
    std::unique_ptr<zarn::test::ScopedStandInEndpoints> endpoints;
    zarn::AppLogger logger { "Zarn Api Test" };
};
