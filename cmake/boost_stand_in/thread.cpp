// Stands in for Boost.Thread's hooks. Without Boost.Thread there is nothing for them to clean up.

#include <boost/thread/detail/tss_hooks.hpp>

void boost::on_process_enter() {}
void boost::on_process_exit() {}
void boost::on_thread_enter() {}
void boost::on_thread_exit() {}
