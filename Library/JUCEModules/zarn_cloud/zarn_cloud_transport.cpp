// The form interface of libcurl is deprecated but still the one the multipart posts are built with.
#define CURL_DISABLE_DEPRECATION 1

#include "zarn_cloud.h"

#include <sodium.h>

#include <stdexcept>

#include "transport/zarn_ApiEndpoints.cpp"
#include "transport/zarn_AddressText.cpp"
#include "transport/zarn_RequestLog.cpp"
#include "transport/zarn_CurlRequest.cpp"
#include "transport/zarn_HttpExchange.cpp"
#include "transport/zarn_MultipartPost.cpp"
