#include "platform/desktop.h"

#include <gtest/gtest.h>

#include "consoledb/session.h"

namespace consoledb {
namespace {

TEST(Desktop, WithoutOneTextsGoToTheErrorStream) {
  init_database_server(nullptr, "标题");
  testing::internal::CaptureStderr();
  EXPECT_EQ(simplemsgbox(1), message_box::ok);
  EXPECT_EQ(simplemsgboxstryesno("删除？"), message_box::no);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "标题: \n标题: 删除？\n");
}

}  // namespace
}  // namespace consoledb
