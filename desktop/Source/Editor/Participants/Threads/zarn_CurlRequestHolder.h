#pragma once

#include <zarn_cloud/zarn_cloud.h>

/** The request handle of a thread that makes multipart posts, made on first use. */
struct CurlRequestHolder
{
    /** Makes the handle when there is none; false (and none) when libcurl cannot give one, so
        the request reports no connection instead of throwing out of the thread. */
    static bool ensure (std::unique_ptr<zarn::CurlRequest>& request)
    {
        if (request == nullptr)
        {
            try
            {
                request = zarn::CurlRequest::create();
            }
            catch (const std::exception&)
            {
                return false;
            }
        }

        return request != nullptr;
    }
};
