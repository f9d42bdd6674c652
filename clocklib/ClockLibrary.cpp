void qv_clock_placeholder() {}
